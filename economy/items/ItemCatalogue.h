#pragma once

#include "utilities/json/Json.h"

#include <memory>
#include <string>
#include <vector>

class ContentTypes;
class ReferenceValue;

namespace Engine {
class GameObject;
class Prefab;
} // namespace Engine

namespace Weapons {
class WeaponStat;
}

namespace ItemVInventory {

class ItemType;
class ItemsManager;

// The game's items as data. "Content/WeaponStats" lists the weapon stat kinds by name (each a
// kind, a translation key and the crystal and gem types it affects); "Content/Items" lists every
// item in registry order, the order that gives the weapon indices player cards carry: an id, an
// item type named freely ("Weapon", "WeaponShard"), an icon and, for a weapon, its data (name,
// card picture, optional in-hand model, clip overrides) with one stat set and one upgrade cost
// per level. An item that does not fit (an unknown stat, type or required item, a weapon without
// stat sets or costs) is refused with an error naming it and left out.
class ItemCatalogue {
public:
    static constexpr const char* StatsPath = "Content/WeaponStats";
    static constexpr const char* ItemsPath = "Content/Items";

    struct Entry {
        std::string id;
        // Builds a template of the item: its definition at the root (a WeaponItemDefinition for a
        // weapon), with the holders "Equipment", "Drop" and "Upgrade" below.
        std::shared_ptr<Engine::Prefab> prefab;
    };

    std::vector<std::shared_ptr<Weapons::WeaponStat>> stats;
    std::vector<std::shared_ptr<ItemType>> itemTypes;
    std::vector<Entry> items;

    // Both files from the built-in resources; equipping a weapon writes its data into
    // activeWeapon.
    static ItemCatalogue Load(const ContentTypes& types, std::shared_ptr<ReferenceValue> activeWeapon);
    static ItemCatalogue Read(const Common::Utils::Json& statsFile, const Common::Utils::Json& itemsFile,
                              const ContentTypes& types, std::shared_ptr<ReferenceValue> activeWeapon);

    // The item type of that name; nullptr when no item has it.
    std::shared_ptr<ItemType> FindType(const std::string& name) const;
    // Builds every item's template under `parent` and lists it, in order, in the manager's
    // registry (before the manager is initialised).
    void Register(ItemsManager& manager, Engine::GameObject* parent) const;
};

} // namespace ItemVInventory
