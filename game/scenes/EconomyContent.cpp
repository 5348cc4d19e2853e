/*
 * Creates the economy's services and publishes the assets they share. Currencies, chests and
 * rarities each get a registry category, and alongside them a list of reward kinds grows, one
 * source after another, until it is registered last. A reward kind points at the same currency,
 * chest or rarity object that the registry holds, so both sides see one instance.
 */
#include "game/scenes/EconomyContent.h"

#include "core/events/registry/DataAssetsManager.h"
#include "economy/chests/Chest.h"
#include "economy/chests/ChestCatalogue.h"
#include "economy/chests/ChestManager.h"
#include "economy/currencies/HardCurrencyManager.h"
#include "economy/currencies/TalloHardCurrency.h"
#include "economy/currencies/TalloSoftCurrency.h"
#include "economy/currencies/TalloSoftCurrencyManager.h"
#include "economy/dailyrewards/DailyRewardsManager.h"
#include "economy/items/ItemsManager.h"
#include "economy/items/RarityCatalogue.h"
#include "economy/items/WeaponRarity.h"
#include "economy/items/WeaponRarityManager.h"
#include "economy/rewards/ChestRewardType.h"
#include "economy/rewards/CurrencyRewardType.h"
#include "economy/rewards/GoldHammerRewardType.h"
#include "economy/rewards/RemoveAdsRewardType.h"
#include "economy/rewards/WeaponShardRewardType.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/scenes/AddManager.h"
#include "gameplay/items/WeaponItemDefinition.h"
#include "ui/menu/MenuState.h"

#include <memory>

namespace Game {

namespace {

// The name is completed to a path, so Coin loads UI/Icons/Coin.
std::shared_ptr<Engine::Sprite> Icon(const std::string& name) {
    return Engine::Resources::Load<Engine::Sprite>("UI/Icons/" + name);
}

} // namespace

void AddEconomy(Engine::GameObject* managers, DataAssetsManager& registry,
                const ItemVInventory::ItemsManager& items) {
    AddManager<Gameplay::TalloSoftCurrencyManager>(managers)->_CurrencySprite = Icon("Coin");
    AddManager<Gameplay::HardCurrencyManager>(managers)->_CurrencySprite = Icon("HardCurrency");
    // Counts the daily streak at every start; no screen shows or claims its rewards.
    AddManager<Common::Managers::DailyRewardsManager>(managers);
    auto soft = std::make_shared<Gameplay::TalloSoftCurrency>("SoftCurrency");
    auto hard = std::make_shared<Gameplay::TalloHardCurrency>("HardCurrency");
    // Both currencies are registered under their own names; the pointers stay in use below for the
    // reward kinds.
    registry.AssetCategories.push_back(
        {CurrenciesCategory, {{soft->GetName(), soft}, {hard->GetName(), hard}}});

    Chests::ChestCatalogue chests = Chests::ChestCatalogue::Load();
    auto* chestManager = AddManager<Chests::ChestManager>(managers);
    chestManager->freeChest = chests.freeChest;
    // The state is given by its type, so no menu state object has to exist while the services are
    // being built.
    chestManager->queueResumeState = &Engine::Type::Of<MainMenu::MenuState>();

    DataAssetsManager::SOCategory chestAssets{ChestsCategory, {}};
    DataAssetsManager::SOCategory kinds{RewardTypesCategory, {}};
    auto softKind = std::make_shared<Rewards::CurrencyRewardType>("Soft");
    softKind->currency = soft;
    auto hardKind = std::make_shared<Rewards::CurrencyRewardType>("Hard");
    hardKind->currency = hard;
    // This assignment replaces the whole list, so it has to stay ahead of the loops that append to
    // it.
    kinds.Items = {{"Soft", softKind}, {"Hard", hardKind}};
    for (const auto& entry : chests.chests) {
        chestAssets.Items.push_back({entry.chest->AssetName(), entry.chest});
        // A chest named Gold, for example, gives the reward kind Chest.Gold. The prefix keeps it
        // apart from a weapon or rarity of the same name in this one category.
        auto kind = std::make_shared<Rewards::ChestRewardType>("Chest." + entry.chest->AssetName());
        kind->chest = entry.chest;
        kind->defaultSprite = entry.chest->sprite;
        kinds.Items.push_back({kind->AssetName(), kind});
    }
    for (const auto& item : items.GetAllItems()) {
        // Only items defined as weapons get a reward kind. An item without a definition is skipped
        // too, because a dynamic_cast of null gives null.
        if (!dynamic_cast<const WeaponItemDefinition*>(
                ItemVInventory::ItemsManager::DefinitionOf(item.itemTemplate.Get()))) {
            continue;
        }
        auto kind = std::make_shared<Rewards::GoldHammerRewardType>("Weapon." + item.id);
        // The reward keeps the item's id, not a pointer to the item.
        kind->weaponId = item.id;
        kinds.Items.push_back({kind->AssetName(), kind});
    }
    ItemVInventory::RarityCatalogue rarities = ItemVInventory::RarityCatalogue::Load();
    DataAssetsManager::SOCategory rarityAssets{RaritiesCategory, {}};
    for (const auto& rarity : rarities.rarities) {
        rarityAssets.Items.push_back({rarity->GetName(), rarity});
        auto kind = std::make_shared<Rewards::WeaponShardRewardType>("Shards." + rarity->GetName());
        // Each rarity has one shard reward, which covers the rarity as a whole and not a single
        // weapon.
        kind->weaponRarity = rarity;
        kind->defaultSprite = Icon("Shard");
        kinds.Items.push_back({kind->AssetName(), kind});
    }
    // The groups are moved out of the local catalogue, so nothing below may read them from it.
    AddManager<ItemVInventory::WeaponRarityManager>(managers)->raritiesToWeaponStrings = std::move(rarities.groups);
    registry.AssetCategories.push_back(std::move(rarityAssets));
    auto removeAds = std::make_shared<Rewards::RemoveAdsRewardType>("RemoveAds");
    removeAds->RewardSprite = Icon("NoAds");
    kinds.Items.push_back({removeAds->AssetName(), removeAds});
    registry.AssetCategories.push_back(std::move(chestAssets));
    // The reward kinds go in only now, since the chests, the weapons, the rarities and the advert
    // removal have all added to them.
    registry.AssetCategories.push_back(std::move(kinds));
}

} // namespace Game
