#pragma once

#include "gameplay/weapons/SkillCatalogue.h"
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

// The weapon skill files and the shared assets they name.
struct SkillContent {
    Common::Utils::Json effectsFile = Common::Utils::Json::array();
    Common::Utils::Json skillsFile = Common::Utils::Json::array();
    Weapons::SharedAssetLookup sharedAssets;
};

// The game's items as data. "Content/WeaponStats" lists the weapon stat kinds by name (each a
// kind, a translation key and the crystal and gem types it affects); "Content/Items" lists every
// item in registry order, the order that gives the weapon indices player cards carry: an id, an
// item type named freely ("Weapon", "WeaponShard"), an icon and, for a weapon, its data (name,
// card picture, optional in-hand model, clip overrides) with one stat set and one upgrade cost
// per level. A stat set lists the weapon skills it holds by name (Weapons::SkillCatalogue). An item
// that does not fit (an unknown stat, type or required item, a weapon without stat sets or costs)
// is refused with an error naming it and left out; a weapon that names an unknown or refused skill
// goes without it, with a warning naming the weapon and the skill.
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
    Weapons::SkillCatalogue skills;
    std::vector<std::shared_ptr<ItemType>> itemTypes;
    std::vector<Entry> items;

    // The files from the built-in resources (the skill files too); equipping a weapon writes its
    // data into activeWeapon.
    static ItemCatalogue Load(const ContentTypes& types, std::shared_ptr<ReferenceValue> activeWeapon,
                              const Weapons::SharedAssetLookup& sharedAssets = {});
    static ItemCatalogue Read(const Common::Utils::Json& statsFile, const Common::Utils::Json& itemsFile,
                              const ContentTypes& types, std::shared_ptr<ReferenceValue> activeWeapon,
                              const SkillContent& skillContent = {});

    // The item type of that name; nullptr when no item has it.
    std::shared_ptr<ItemType> FindType(const std::string& name) const;
    // Builds every item's template under `parent` and lists it, in order, in the manager's
    // registry (before the manager is initialised).
    void Register(ItemsManager& manager, Engine::GameObject* parent) const;
};

} // namespace ItemVInventory
