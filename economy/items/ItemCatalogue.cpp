/*
 * Turns JSON entries for weapon stats and items into shared game objects and into prefabs that
 * build item templates on demand. Each entry is first deserialised into a plain data struct, then
 * checked and converted by the Make functions, which call Refuse on content that does not fit. The
 * order matters: stats come first, skills are read against those stats, and items use both.
 * Upgrade costs are checked last, when the ids of the items that were read are known. Register
 * then instantiates the finished prefabs and hands them to the items manager.
 */
#include "economy/items/ItemCatalogue.h"

#include "economy/items/EquipWeaponDataChanger.h"
#include "economy/items/ItemsManager.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "gameplay/content/ContentReading.h"
#include "gameplay/content/ContentResources.h"
#include "gameplay/content/ContentTypes.h"
#include "gameplay/content/weapons/WeaponData.h"
#include "gameplay/content/weapons/WeaponStatBaseAttackSpeed.h"
#include "gameplay/content/weapons/WeaponStatBaseDamage.h"
#include "gameplay/content/weapons/WeaponStatCrystalDamage.h"
#include "gameplay/content/weapons/WeaponStatGemProbability.h"
#include "gameplay/content/weapons/WeaponStatGemValue.h"
#include "gameplay/content/weapons/WeaponStatMultiplyDamage.h"
#include "gameplay/content/weapons/WeaponStats.h"
#include "gameplay/items/ItemType.h"
#include "gameplay/items/UpgradeStatsChangerSimple.h"
#include "gameplay/items/WeaponItemDefinition.h"
#include "gameplay/weapons/StatEntryData.h"
#include "gameplay/weapons/WeaponSkill.h"
#include "utilities/json/JSONHelper.h"

#include <algorithm>
#include <functional>

namespace ItemVInventory {

namespace ItemContent {

using Common::Utils::Field;
using Common::Utils::Required;

// One entry of the stats file. Which filter lists count depends on `kind`: MakeStat reads
// AffectedTypes for "CrystalDamage" alone, and the crystal and gem lists with their two flags for
// "GemProbability" and "GemValue". Other kinds ignore them.
struct StatData {
    std::string name;
    std::string kind;
    std::string TranslationKey;
    std::vector<std::string> AffectedTypes;
    std::vector<std::string> AffectedCrystals;
    bool AffectAllCrystalTypes = false;
    std::vector<std::string> AffectedGems;
    bool AffectAllGemTypes = false;
    static auto FieldDescription() {
        return std::tuple{Field("name", &StatData::name, Required),
                          Field("kind", &StatData::kind, Required),
                          Field("TranslationKey", &StatData::TranslationKey),
                          Field("AffectedTypes", &StatData::AffectedTypes),
                          Field("AffectedCrystals", &StatData::AffectedCrystals),
                          Field("AffectAllCrystalTypes", &StatData::AffectAllCrystalTypes),
                          Field("AffectedGems", &StatData::AffectedGems),
                          Field("AffectAllGemTypes", &StatData::AffectAllGemTypes)};
    }
};

// The stats and skills of one weapon level. Both lists hold references by name to content read
// earlier, which MakeStatSet resolves.
struct StatSetData {
    std::vector<Weapons::StatEntryData> modifiers;
    // Names of weapon skills.
    std::vector<std::string> skills;
    static auto FieldDescription() {
        return std::tuple{Field("modifiers", &StatSetData::modifiers), Field("skills", &StatSetData::skills)};
    }
};

// Two parallel lists: ItemsIds[i] is needed ItemsCount[i] times. MakeRequirements refuses lists of
// different lengths.
struct RequirementsData {
    std::vector<std::string> ItemsIds;
    std::vector<int32_t> ItemsCount;
    static auto FieldDescription() {
        return std::tuple{Field("ItemsIds", &RequirementsData::ItemsIds), Field("ItemsCount", &RequirementsData::ItemsCount)};
    }
};

// The weapon half of an item. The position in StatsOnLevel is the level, counted from 0. An empty
// _Name or _TranslationKey is filled in from the item's id, while empty template paths simply mean
// no template.
struct WeaponPartData {
    std::string _TranslationKey;
    std::string _Name;
    std::string _Sprite;
    std::string _Template;
    std::string _HitTemplate;
    std::vector<Content::ClipOverrideData> clipsToChange;
    std::vector<StatSetData> StatsOnLevel;
    std::vector<RequirementsData> UpgradeRequirementsOnLevel;
    static auto FieldDescription() {
        return std::tuple{Field("_TranslationKey", &WeaponPartData::_TranslationKey),
                          Field("_Name", &WeaponPartData::_Name),
                          Field("_Sprite", &WeaponPartData::_Sprite),
                          Field("_Template", &WeaponPartData::_Template),
                          Field("_HitTemplate", &WeaponPartData::_HitTemplate),
                          Field("clipsToChange", &WeaponPartData::clipsToChange),
                          Field("StatsOnLevel", &WeaponPartData::StatsOnLevel),
                          Field("UpgradeRequirementsOnLevel", &WeaponPartData::UpgradeRequirementsOnLevel)};
    }
};

// The presence of `weapon`, and not the text in `type`, decides whether a weapon is built. A
// weapon takes its picture from its own _Sprite, so `icon` matters only for other items.
struct ItemData {
    std::string id;
    std::string type;
    std::string icon;
    std::optional<WeaponPartData> weapon;
    static auto FieldDescription() {
        return std::tuple{Field("id", &ItemData::id, Required), Field("type", &ItemData::type, Required),
                          Field("icon", &ItemData::icon), Field("weapon", &ItemData::weapon)};
    }
};

// The template at the path; none for an empty path, and none with the warning "<owner> has no
// <what> at <path>" when no template is registered there.
std::shared_ptr<Engine::Prefab> LoadTemplate(const std::string& path, const std::string& what,
                                             const std::string& owner) {
    if (path.empty()) {
        return nullptr;
    }
    auto prefab = Engine::Resources::Load<Engine::Prefab>(path);
    // A missing template is reported but not refused, so the weapon stays in the catalogue without
    // that model or effect.
    if (!prefab) {
        Engine::Log::Warning(owner + " has no " + what + " at " + path);
    }
    return prefab;
}

using Content::Refuse;

// Resolves the whole list or refuses the entry; it does not skip a bad name. The result keeps the
// order and any repeats of `names`, and an empty list gives an empty result. `find` must return a
// pointer that tests false for an unknown name.
template <class T, class Find>
std::vector<std::shared_ptr<T>> Resolve(const std::vector<std::string>& names, const char* what, Find find) {
    std::vector<std::shared_ptr<T>> resolved;
    for (const std::string& name : names) {
        auto type = find(name);
        if (!type) {
            Refuse(std::string("it names the unknown ") + what + " " + Content::Quoted(name));
        }
        resolved.push_back(std::move(type));
    }
    return resolved;
}

// Picks the stat class by the exact, case-sensitive text of `kind`. The result is not null, since
// an unknown kind is refused before the pointer is used.
std::shared_ptr<Weapons::WeaponStat> MakeStat(const StatData& data, const ContentTypes& types) {
    auto crystals = [&](const std::vector<std::string>& names) {
        return Resolve<Crystals::CrystalType>(names, "crystal type",
                                              [&](const std::string& name) { return types.FindCrystalType(name); });
    };
    auto gems = [&](const std::vector<std::string>& names) {
        return Resolve<Crystals::GemType>(names, "gem type", [&](const std::string& name) { return types.FindGemType(name); });
    };
    // Shared by the two gem kinds, whose classes have the same four filter members. The generic
    // parameter keeps the concrete type, which is needed because these members are set before the
    // stat is converted to a WeaponStat pointer.
    auto filtered = [&](auto stat) {
        stat->AffectedCrystals = crystals(data.AffectedCrystals);
        stat->AffectAllCrystalTypes = data.AffectAllCrystalTypes;
        stat->AffectedGems = gems(data.AffectedGems);
        stat->AffectAllGemTypes = data.AffectAllGemTypes;
        return stat;
    };
    std::shared_ptr<Weapons::WeaponStat> stat;
    if (data.kind == "BaseDamage") {
        stat = std::make_shared<Weapons::WeaponStatBaseDamage>(data.name);
    } else if (data.kind == "BaseAttackSpeed") {
        stat = std::make_shared<Weapons::WeaponStatBaseAttackSpeed>(data.name);
    } else if (data.kind == "MultiplyDamage") {
        stat = std::make_shared<Weapons::WeaponStatMultiplyDamage>(data.name);
    } else if (data.kind == "CrystalDamage") {
        // Held by its concrete type until AffectedTypes is set, as the assignment to `stat` then
        // leaves only the base type visible.
        auto crystalDamage = std::make_shared<Weapons::WeaponStatCrystalDamage>(data.name);
        crystalDamage->AffectedTypes = crystals(data.AffectedTypes);
        stat = crystalDamage;
    } else if (data.kind == "GemProbability") {
        stat = filtered(std::make_shared<Weapons::WeaponStatGemProbability>(data.name));
    } else if (data.kind == "GemValue") {
        stat = filtered(std::make_shared<Weapons::WeaponStatGemValue>(data.name));
    } else {
        // Refuse must not return here: `stat` is still null, and the lines below may dereference
        // it.
        Refuse("its kind " + Content::Quoted(data.kind) + " is not a stat kind");
    }
    // An empty key leaves whatever the stat's constructor set.
    if (!data.TranslationKey.empty()) {
        stat->TranslationKey = data.TranslationKey;
    }
    return stat;
}

// A skill the catalogue does not have leaves the weapon playable without it, with a warning.
std::shared_ptr<Weapons::WeaponStats> MakeStatSet(const StatSetData& data, const std::string& name,
                                                  const std::vector<std::shared_ptr<Weapons::WeaponStat>>& stats,
                                                  const Weapons::SkillCatalogue& skills, const std::string& owner) {
    auto set = std::make_shared<Weapons::WeaponStats>(name);
    for (const Weapons::StatEntryData& modifier : data.modifiers) {
        // Modifiers are matched against the stats already read, so a stat has to be in the stats
        // file for a weapon to use it.
        set->_Modifiers.push_back(Weapons::MakeStatEntry(modifier, stats));
    }
    for (const std::string& skillName : data.skills) {
        // Skills are treated more leniently than modifiers: a missing one is left out of the set,
        // and the remaining skills are still added.
        if (auto skill = skills.FindSkill(skillName)) {
            set->_Skills.push_back(std::move(skill));
        } else {
            Engine::Log::Warning(owner + " (" + ItemCatalogue::ItemsPath + ") goes without the unknown or refused skill " +
                                 Content::Quoted(skillName) + " in " + name);
        }
    }
    return set;
}

// Checks the shape of one upgrade cost. Two ids with one count are refused, as is a count of -1; a
// count of 0 and a pair of empty lists both pass. Whether the ids exist is not checked here,
// because later items have not been read yet.
UpgradeRequirements MakeRequirements(const RequirementsData& data) {
    if (data.ItemsIds.size() != data.ItemsCount.size()) {
        Refuse("an upgrade cost lists " + std::to_string(data.ItemsIds.size()) + " ids and " +
               std::to_string(data.ItemsCount.size()) + " counts");
    }
    if (std::any_of(data.ItemsCount.begin(), data.ItemsCount.end(), [](int32_t count) { return count < 0; })) {
        Refuse("an upgrade cost holds a negative count");
    }
    return {data.ItemsIds, data.ItemsCount};
}

// What one weapon's templates share: the weapon data asset, its stat sets and its costs.
struct WeaponParts {
    std::shared_ptr<Weapons::WeaponData> data;
    std::vector<std::shared_ptr<Weapons::WeaponStats>> statsOnLevel;
    std::vector<UpgradeRequirements> requirementsOnLevel;
};

// Builds everything the weapon's instances have in common, once per item. Both per-level lists
// must hold at least one entry, and these checks come first so that no assets are loaded for a
// weapon refused by them.
WeaponParts MakeWeapon(const WeaponPartData& part, const std::string& id,
                       const std::vector<std::shared_ptr<Weapons::WeaponStat>>& stats,
                       const Weapons::SkillCatalogue& skills) {
    if (part.StatsOnLevel.empty()) {
        Refuse("the weapon has no stat sets");
    }
    if (part.UpgradeRequirementsOnLevel.empty()) {
        Refuse("the weapon has no upgrade costs");
    }
    WeaponParts weapon;
    const std::string owner = "Item " + Content::Quoted(id);
    // The level becomes part of the set's name: for the id "Bow" the first two sets are "Bow level
    // 0" and "Bow level 1". MakeStatSet repeats that name in its skill warning.
    for (size_t level = 0; level < part.StatsOnLevel.size(); ++level) {
        weapon.statsOnLevel.push_back(
            MakeStatSet(part.StatsOnLevel[level], id + " level " + std::to_string(level), stats, skills, owner));
    }
    for (const RequirementsData& requirements : part.UpgradeRequirementsOnLevel) {
        weapon.requirementsOnLevel.push_back(MakeRequirements(requirements));
    }
    weapon.data = std::make_shared<Weapons::WeaponData>(id);
    // Without a key of its own, an item with the id "Bow" gets "weapon.name.Bow", and without a
    // name it is called "Bow".
    weapon.data->_TranslationKey = part._TranslationKey.empty() ? "weapon.name." + id : part._TranslationKey;
    weapon.data->_Name = part._Name.empty() ? id : part._Name;
    weapon.data->_Sprite = Content::LoadPicture(part._Sprite, owner);
    weapon.data->_Template = LoadTemplate(part._Template, "model", owner);
    weapon.data->_HitTemplate = LoadTemplate(part._HitTemplate, "hit effect", owner);
    weapon.data->_AudioClipsChanger = Content::MakeClipsChanger(part.clipsToChange, id, owner);
    // The weapon data starts with the level 0 set. front() needs a non-empty list, which the check
    // at the top of the function ensures.
    weapon.data->SetStats(weapon.statsOnLevel.front());
    return weapon;
}

using Engine::GameObject;

// The template tree: the definition at the root, the three holders below it.
template <class Definition>
Definition* BuildDefinition(GameObject* parent, const std::string& id, const std::shared_ptr<ItemType>& type) {
    GameObject* root = GameObject::Create(id, parent);
    auto* definition = root->AddComponent<Definition>();
    definition->_itemType = type;
    definition->id = id;
    // The holders are created here so that the prefab builders can attach components to them as
    // soon as this function returns.
    definition->EquipmentBehavioursParent = GameObject::Create("Equipment", root);
    definition->DropBehaviourParent = GameObject::Create("Drop", root);
    definition->UpgradeBehaviuorParent = GameObject::Create("Upgrade", root);
    return definition;
}

// The builder captures copies of the shared pointers, so the prefab keeps the type and icon alive
// after the catalogue has been read. It returns the root object, where the definition sits.
std::shared_ptr<Engine::Prefab> ItemPrefab(const std::string& id, std::shared_ptr<ItemType> type,
                                           std::shared_ptr<Engine::Sprite> icon) {
    return std::make_shared<Engine::Prefab>(id, [id, type, icon](GameObject* parent) {
        auto* definition = BuildDefinition<ItemDefinition>(parent, id, type);
        definition->itemSprite = icon;
        return definition->gameObject();
    });
}

// Each instance gets its own objects and components, but all point to the same WeaponData and stat
// sets. A change made to the shared data through one instance is therefore visible in the others.
std::shared_ptr<Engine::Prefab> WeaponPrefab(const std::string& id, std::shared_ptr<ItemType> type,
                                             WeaponParts weapon, std::shared_ptr<ReferenceValue> activeWeapon) {
    return std::make_shared<Engine::Prefab>(id, [id, type, weapon, activeWeapon](GameObject* parent) {
        auto* definition = BuildDefinition<WeaponItemDefinition>(parent, id, type);
        definition->_WeaponData = weapon.data;
        definition->itemSprite = weapon.data->Sprite();
        // Every weapon prefab receives the same ActiveWeapon reference, the one passed to Read, so
        // equipping different weapons writes to one common value.
        definition->EquipmentBehavioursParent.Get()->AddComponent<EquipWeaponDataChanger>()->ActiveWeapon = activeWeapon;
        auto* upgrade = definition->UpgradeBehaviuorParent.Get()->AddComponent<UpgradeStatsChangerSimple>();
        upgrade->StatsOnLevel = weapon.statsOnLevel;
        upgrade->UpgradeRequirementsOnLevel = weapon.requirementsOnLevel;
        return definition->gameObject();
    });
}

// A read item before the costs are checked against the whole catalogue.
struct ReadItem {
    std::string label;
    ItemCatalogue::Entry entry;
    std::vector<UpgradeRequirements> requirements;
};

} // namespace ItemContent

using namespace ItemContent;

ItemCatalogue ItemCatalogue::Load(const ContentTypes& types, std::shared_ptr<ReferenceValue> activeWeapon,
                                  const Weapons::SharedAssetLookup& sharedAssets) {
    // A file that cannot be loaded is replaced by an empty array, so it contributes no entries and
    // reading still goes on with the others.
    auto file = [](const char* path) { return Content::LoadFile(path).value_or(Common::Utils::Json::array()); };
    return Read(file(StatsPath), file(ItemsPath), types, std::move(activeWeapon),
                {file(Weapons::SkillCatalogue::EffectsPath), file(Weapons::SkillCatalogue::SkillsPath), sharedAssets});
}

// Works on parsed JSON alone, so a catalogue can be built from content that does not come from the
// resource files. `types` supplies the crystal and gem types that stats refer to.
ItemCatalogue ItemCatalogue::Read(const Common::Utils::Json& statsFile, const Common::Utils::Json& itemsFile,
                                  const ContentTypes& types, std::shared_ptr<ReferenceValue> activeWeapon,
                                  const SkillContent& skillContent) {
    ItemCatalogue catalogue;
    Content::ForEachEntry("Weapon stat", StatsPath, statsFile, [&](const Common::Utils::Json& entry, const std::string&) {
        auto data = Common::Utils::JSONHelper::Deserialize<StatData>(entry);
        // Names must be unique because modifiers look stats up by name. Of two entries with the
        // same name, the first accepted one stays and the later one is refused.
        if (data.name.empty() || Content::FindNamed(catalogue.stats, data.name)) {
            Refuse(data.name.empty() ? "it has no name" : "an earlier stat has the same name");
        }
        catalogue.stats.push_back(MakeStat(data, types));
    });
    // Must follow the stats loop, since skills are read against the finished list, and precede the
    // items loop, which looks skills up for each weapon.
    catalogue.skills = Weapons::SkillCatalogue::Read(skillContent.effectsFile, skillContent.skillsFile, catalogue.stats,
                                                     skillContent.sharedAssets);

    std::vector<ReadItem> read;
    Content::ForEachEntry("Item", ItemsPath, itemsFile, [&](const Common::Utils::Json& entry, const std::string&) {
        auto data = Common::Utils::JSONHelper::Deserialize<ItemData>(entry);
        // The fields are required in the JSON, but an empty string can still be given, so that
        // case is tested separately.
        if (data.id.empty() || data.type.empty()) {
            Refuse(data.id.empty() ? "it has no id" : "it has no item type");
        }
        if (std::any_of(read.begin(), read.end(), [&](const ReadItem& item) { return item.entry.id == data.id; })) {
            Refuse("an earlier item has the same id");
        }
        // Items with the same type name share one ItemType object. Equipment compares types by
        // pointer, so a second object of the same name would not match its slots.
        auto type = catalogue.FindType(data.type);
        if (!type) {
            type = std::make_shared<ItemType>(data.type);
            catalogue.itemTypes.push_back(type);
        }
        ReadItem item{Content::Quoted(data.id), {data.id, nullptr}, {}};
        if (data.weapon) {
            WeaponParts weapon = MakeWeapon(*data.weapon, data.id, catalogue.stats, catalogue.skills);
            // The costs are copied before `weapon` is moved into the prefab; after the move its
            // lists could no longer be relied on.
            item.requirements = weapon.requirementsOnLevel;
            item.entry.prefab = WeaponPrefab(data.id, type, std::move(weapon), activeWeapon);
        } else {
            item.entry.prefab = ItemPrefab(data.id, type, Content::LoadPicture(data.icon, item.label));
        }
        // Added only once the item is complete. An entry refused earlier leaves its id free for a
        // later entry.
        read.push_back(std::move(item));
    });

    // Every item an upgrade asks for must be in the catalogue.
    for (const ReadItem& item : read) {
        std::string missing;
        for (const UpgradeRequirements& requirements : item.requirements) {
            for (const std::string& id : requirements.ItemsIds) {
                // The soft currency is a valid cost although it needs no entry in the items file.
                bool known = id == UpgradeRequirements::SoftCurrencyId ||
                             std::any_of(read.begin(), read.end(), [&](const ReadItem& other) { return other.entry.id == id; });
                // Keeps the first unknown id, so the log holds one error per refused item even
                // when several ids are unknown.
                if (!known && missing.empty()) {
                    missing = id;
                }
            }
        }
        if (!missing.empty()) {
            Engine::Log::Error("Item " + item.label + " refused (" + ItemsPath + "): its upgrade asks for the unknown item " +
                               Content::Quoted(missing));
            continue;
        }
        // The file's order is kept and refused items leave no gap: if the second of three items is
        // refused, the third gets index 1.
        catalogue.items.push_back(item.entry);
    }
    return catalogue;
}

std::shared_ptr<ItemType> ItemCatalogue::FindType(const std::string& name) const {
    return Content::FindNamed(itemTypes, name);
}

// The manager gets both the instantiated template and the prefab, which Equipment uses to make
// further instances. Entries are appended, so calling this twice on one manager lists every item
// twice.
void ItemCatalogue::Register(ItemsManager& manager, Engine::GameObject* parent) const {
    for (const Entry& entry : items) {
        Engine::GameObject* itemTemplate = Engine::Instantiate(*entry.prefab, parent);
        manager.items.push_back({itemTemplate, entry.id, entry.prefab});
    }
}

} // namespace ItemVInventory
