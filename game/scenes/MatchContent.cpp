/*
 * Loads the match's content and shares it through the registry, then sets up the player's side of
 * it. Types come first, since arenas and items are read against them; the items manager is filled
 * next, and the inventory is built last from its items. Three reference values are created at the
 * start and handed out by pointer, so their holders see the backpack and equipment once
 * AddInventory sets them.
 */
#include "game/scenes/MatchContent.h"

#include "core/events/registry/DataAssetsManager.h"
#include "core/events/values/ReferenceValue.h"
#include "economy/arenas/ArenaUnlockManager.h"
#include "economy/items/ItemCatalogue.h"
#include "economy/items/ItemsManager.h"
#include "economy/playerinfo/PlayerInfoManager.h"
#include "economy/playerinfo/PlayerStandingManager.h"
#include "engine/object/GameObject.h"
#include "game/scenes/AddManager.h"
#include "game/scenes/InventoryContent.h"
#include "gameplay/content/ArenaConfig.h"
#include "gameplay/content/ContentTypes.h"
#include "gameplay/content/CrystalType.h"
#include "gameplay/content/GemType.h"
#include "gameplay/items/ItemType.h"

#include <memory>

namespace Game {

namespace {

// Lists assets of one type under their own names. The entries share ownership, so the assets
// outlive the local catalogues.
template <class T>
DataAssetsManager::SOCategory Category(const std::string& name, const std::vector<std::shared_ptr<T>>& assets) {
    DataAssetsManager::SOCategory category{name, {}};
    for (const auto& asset : assets) {
        category.Items.push_back({asset->GetName(), asset});
    }
    return category;
}

} // namespace

ContentTypes AddMatchContent(Engine::GameObject* managers, DataAssetsManager& registry,
                     const ArenaCatalogue::SceneSpawnPoints& arenaScenes) {
    auto currentWeapon = std::make_shared<ReferenceValue>(CurrentWeaponAssetName);
    auto backpack = std::make_shared<ReferenceValue>(BackpackAssetName);
    auto equipmentReference = std::make_shared<ReferenceValue>(EquipmentAssetName);

    ContentTypes types = ContentTypes::Load();
    ArenaCatalogue arenas = ArenaCatalogue::Load(types, arenaScenes);
    // The weapon skills name shared assets of the match (movement values, events) by their
    // registry names; those registered so far are found.
    auto sharedAssets = [&registry](const std::string& name) -> std::shared_ptr<Engine::Asset> {
        // Categories are searched in the order they were added, and the first item with the name
        // wins, whatever its category. An unknown name gives null.
        for (const auto& category : registry.AssetCategories) {
            for (const auto& item : category.Items) {
                if (item.ItemName == name) {
                    return item.SO;
                }
            }
        }
        return nullptr;
    };
    // The categories below are not registered yet, so a skill can't find an arena or a gem type by
    // name here. The current weapon reference is therefore passed directly.
    ItemVInventory::ItemCatalogue items = ItemVInventory::ItemCatalogue::Load(types, currentWeapon, sharedAssets);

    registry.AssetCategories.push_back(Category("CrystalTypes", types.crystalTypes));
    registry.AssetCategories.push_back(Category("GemTypes", types.gemTypes));
    registry.AssetCategories.push_back(Category(ArenaConfig::CategoryName, arenas.arenas));
    registry.AssetCategories.push_back(Category(ItemTypesCategory, items.itemTypes));
    registry.AssetCategories.push_back({"SharedValues",
                                        {{CurrentWeaponAssetName, currentWeapon},
                                         {BackpackAssetName, backpack},
                                         {EquipmentAssetName, equipmentReference}}});

    auto* itemsManager = AddManager<ItemVInventory::ItemsManager>(managers);
    // The manager must hold the items before AddInventory, which looks up each starting item in
    // it.
    items.Register(*itemsManager, itemsManager->gameObject());

    AddManager<PlayerStandingManager>(managers);
    auto* playerInfo = AddManager<PlayerInfoManager>(managers);
    playerInfo->BackpackReference = backpack;
    AddManager<ArenaUnlockManager>(managers)->arenasToUnlock = arenas.unlockRules;

    // The weapon type comes from the same catalogue as the item definitions, which lets the
    // inventory recognise weapons by comparing pointers.
    AddInventory(*itemsManager, items.FindType("Weapon"), *backpack, *equipmentReference);
    return types;
}

} // namespace Game
