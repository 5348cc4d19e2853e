#pragma once

class DataAssetsManager;

namespace Engine {
class GameObject;
}
namespace ItemVInventory {
class ItemsManager;
}

namespace Game {

// The registry categories of the currencies, the chests and the reward kinds.
inline constexpr const char* CurrenciesCategory = "Currencies";
inline constexpr const char* ChestsCategory = "Chests";
inline constexpr const char* RewardTypesCategory = "RewardTypes";
inline constexpr const char* RaritiesCategory = "Rarities";

// The economy in the main scene: both currency services with their pictures, the currency assets
// ("SoftCurrency", "HardCurrency"), the chests of data/Content/Chests and the chest service, and
// the weapons' rarities of data/Content/Rarities with their service, and the reward kinds that
// settings name: "Soft" and "Hard" (the currencies), "Chest." + a chest's name, "Weapon." + a
// weapon's item id, "Shards." + a rarity's name, and "RemoveAds". After the items manager, before the
// registry's initialisation.
void AddEconomy(Engine::GameObject* managers, DataAssetsManager& registry,
                const ItemVInventory::ItemsManager& items);

} // namespace Game
