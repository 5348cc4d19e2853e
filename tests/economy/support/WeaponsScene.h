/*
 * Builds a loaded scene with a small weapon economy for tests: catalogues parsed from inline JSON,
 * the managers that serve them and a stocked backpack. Build runs in one direction: the JSON
 * becomes catalogues, these feed the managers while the container is being filled, and the
 * backpack is created and filled after the load. The struct owns the catalogues and a share of the
 * reference, while its three raw pointers refer to components of scene objects. They are null
 * until Build has run, so Definition needs Build first.
 */
#pragma once

#include "core/events/registry/DataAssetsManager.h"
#include "core/events/values/ReferenceValue.h"
#include "economy/items/Backpack.h"
#include "economy/items/ItemCatalogue.h"
#include "economy/items/ItemsManager.h"
#include "economy/items/RarityCatalogue.h"
#include "economy/items/WeaponRarity.h"
#include "economy/items/WeaponRarityManager.h"
#include "engine/object/GameObject.h"
#include "gameplay/content/ContentTypes.h"
#include "gameplay/items/WeaponItemDefinition.h"
#include "tests/core/support/ManagersScene.h"
#include "ui/colors/ColorManager.h"

#include <memory>
#include <string>
#include <vector>

namespace EconomyTesting {

// Four weapons and their shards in the item registry (sword, daggers, axe, hammer, in that order),
// their rarities (sword Common, daggers and axe Rare, hammer Epic; named colours "rarity.<name>"
// in the colour service) and a backpack under the registry's "Backpack" reference holding what
// `owned` lists (weapon id and level).
struct WeaponsScene {
    // The registry entry shares this object, so the value Build sets after the load is also seen
    // through the registry.
    std::shared_ptr<ReferenceValue> backpackReference = std::make_shared<ReferenceValue>("Backpack");
    ItemVInventory::ItemCatalogue items;
    ItemVInventory::RarityCatalogue rarities;
    ItemVInventory::ItemsManager* itemsManager = nullptr;
    ItemVInventory::WeaponRarityManager* rarityManager = nullptr;
    ItemVInventory::Backpack* backpack = nullptr;

    // A weapon of two levels (the second 1.5 times as strong), going up for 2 shards and 50 coins.
    static Common::Utils::Json Weapon(const std::string& id, float damage) {
        using Common::Utils::Json;
        auto stats = [](float amount) {
            Json modifier = Json::object();
            modifier["stat"] = "Damage";
            modifier["amount"] = amount;
            Json set = Json::object();
            set["modifiers"] = Json::array({modifier});
            return set;
        };
        Json cost = Json::object();
        // The two lists are parallel: for the sword, index 0 pairs "sword_shard" with 2 and index
        // 1 pairs "soft" with 50.
        cost["ItemsIds"] = Json::array({id + "_shard", "soft"});
        cost["ItemsCount"] = Json::array({2, 50});
        Json weapon = Json::object();
        weapon["_Name"] = id;
        // A sword with damage 10 gets the amounts 10 and 15. Two levels have one step between
        // them, so the requirements list holds one cost.
        weapon["StatsOnLevel"] = Json::array({stats(damage), stats(damage * 1.5f)});
        weapon["UpgradeRequirementsOnLevel"] = Json::array({cost});
        Json entry = Json::object();
        entry["id"] = id;
        entry["type"] = "Weapon";
        entry["weapon"] = weapon;
        return entry;
    }

    // Without an argument the backpack gets one sword at level 0; an empty list leaves it with
    // nothing placed.
    void Build(const std::vector<std::pair<std::string, int32_t>>& owned = {{"sword", 0}}) {
        using Common::Utils::Json;
        // The catalogue reader takes content types as input, but no item below names these two.
        const ContentTypes types = ContentTypes::Read(Json::parse(R"([{"name": "Red"}])"), Json::parse(R"([{"name": "Chip"}])"));
        Json list = Json::array();
        for (const auto& [id, damage] : std::vector<std::pair<std::string, float>>{
                 {"sword", 10}, {"daggers", 6}, {"axe", 15}, {"hammer", 20}}) {
            list.push_back(Weapon(id, damage));
        }
        // The ids must follow the same "<id>_shard" pattern that Weapon writes into its costs, or
        // an upgrade would ask for an item that isn't in the catalogue.
        for (const char* id : {"sword", "daggers", "axe", "hammer"}) {
            Json shard = Json::object();
            shard["id"] = std::string(id) + "_shard";
            shard["type"] = "WeaponShard";
            list.push_back(shard);
        }
        // "Damage" is declared here as a stat because the modifiers written by Weapon refer to it
        // by that name.
        items = ItemVInventory::ItemCatalogue::Read(Json::parse(R"([{"name": "Damage", "kind": "BaseDamage"}])"), list,
                                                     types, nullptr);
        rarities = ItemVInventory::RarityCatalogue::Read(Json::parse(R"([
            {"name": "Common", "value": 0, "color": "rarity.common", "weapons": ["sword"]},
            {"name": "Rare", "value": 1, "color": "rarity.rare", "weapons": ["daggers", "axe"]},
            {"name": "Epic", "value": 2, "color": "rarity.epic", "weapons": ["hammer"]}])"));
        DataAssetsManager::SOCategory category{"Economy", {{"Backpack", backpackReference}}};
        // The callback captures by reference and hands the managers back through the members, so
        // the code below and Definition rely on it having run by the time LoadManagers returns.
        CoreTesting::LoadManagers([&](Engine::GameObject* container) {
            CoreTesting::AddManager<DataAssetsManager>(container)->AssetCategories = {category};
            auto* colors = CoreTesting::AddManager<GameUI::ColorManager>(container);
            colors->namedColors = {{"rarity.common", Engine::Color(0.5f, 0.5f, 0.5f)},
                                   {"rarity.rare", Engine::Color(0.2f, 0.4f, 1)},
                                   {"rarity.epic", Engine::Color(0.7f, 0.3f, 1)}};
            itemsManager = CoreTesting::AddManager<ItemVInventory::ItemsManager>(container);
            items.Register(*itemsManager, itemsManager->gameObject());
            rarityManager = CoreTesting::AddManager<ItemVInventory::WeaponRarityManager>(container);
            rarityManager->raritiesToWeaponStrings = rarities.groups;
        });
        // Created after the load, when the item manager already has its templates. The slot and
        // the dictionaries are set up before the first TryPlace.
        backpack = Engine::GameObject::Create("Inventory")->AddComponent<ItemVInventory::Backpack>();
        backpack->jockerBackpackSlot = {0, true};
        backpack->PopulateDictonaries();
        backpackReference->SetValue(backpack);
        for (const auto& [id, level] : owned) {
            backpack->TryPlace(id, level);
        }
    }

    // The result is null when the item's definition is of another type than WeaponItemDefinition.
    WeaponItemDefinition* Definition(const std::string& id) const {
        return dynamic_cast<WeaponItemDefinition*>(ItemVInventory::ItemsManager::DefinitionOf(itemsManager->GetTemplate(id)));
    }
};

} // namespace EconomyTesting
