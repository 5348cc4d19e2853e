/*
 * Builds the rarities and their weapon groups from the content file and checks them against the
 * known weapon ids. Load hands the parsed file to Read, which takes the entries one by one and
 * then looks for weapons left without a group. Without a file, Load returns an empty catalogue and
 * that last check does not run.
 */
#include "economy/items/WeaponRarityCatalogue.h"

#include "economy/items/WeaponRarity.h"
#include "engine/log/Log.h"
#include "gameplay/content/ContentReading.h"
#include "ui/colors/ColorRepeater.h"
#include "utilities/json/JSONHelper.h"

#include <algorithm>
#include <tuple>

namespace ItemVInventory {

namespace {

using Common::Utils::Field;
using Common::Utils::Required;

// The anonymous namespace matters: RarityCatalogue.cpp has its own RarityData in ItemVInventory,
// with other required fields.
struct RarityData {
    std::string name;
    int32_t value = 0;
    std::string color;
    std::vector<std::string> weapons;
    static auto FieldDescription() {
        return std::tuple{Field("name", &RarityData::name, Required), Field("value", &RarityData::value, Required),
                          Field("color", &RarityData::color, Required),
                          Field("weapons", &RarityData::weapons, Required)};
    }
};

bool Contains(const std::vector<std::string>& list, const std::string& text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

} // namespace

WeaponRarityCatalogue WeaponRarityCatalogue::Load(const std::vector<std::string>& weaponIds) {
    std::optional<Common::Utils::Json> file = Content::LoadFile(Path);
    return file ? Read(*file, weaponIds) : WeaponRarityCatalogue{};
}

WeaponRarityCatalogue WeaponRarityCatalogue::Read(const Common::Utils::Json& file,
                                                  const std::vector<std::string>& weaponIds) {
    WeaponRarityCatalogue catalogue;
    Content::ForEachEntry("Weapon rarity", Path, file, [&](const Common::Utils::Json& json, const std::string&) {
        auto data = Common::Utils::JSONHelper::Deserialize<RarityData>(json);
        // Only rarities accepted so far are compared, so an entry refused earlier does not block
        // its name.
        if (Content::FindNamed(catalogue.rarities, data.name)) {
            Content::Refuse("a rarity of that name comes earlier");
        }
        // One unknown id refuses the whole entry, so its valid weapons do not get this rarity
        // either. The check runs before anything is added to the catalogue.
        for (const std::string& weapon : data.weapons) {
            if (!Contains(weaponIds, weapon)) {
                Content::Refuse("it lists " + Content::Quoted(weapon) + ", which is no weapon of the catalogue");
            }
        }
        auto rarity = std::make_shared<WeaponRarity>(data.name, data.value);
        catalogue.rarities.push_back(rarity);
        catalogue.groups.push_back(
            {std::move(rarity), std::move(data.weapons), std::make_shared<GameUI::ColorRepeater>(data.color)});
    });
    // Waits until the entries are read, as any of them may list the weapon. A weapon listed only
    // by a refused entry is warned about as well.
    for (const std::string& weapon : weaponIds) {
        const bool listed = std::any_of(catalogue.groups.begin(), catalogue.groups.end(),
                                        [&](const auto& group) { return Contains(group.weaponStrings, weapon); });
        if (!listed) {
            Engine::Log::Warning("The weapon " + Content::Quoted(weapon) + " has no rarity (" + Path +
                                 "): it sorts below every rarity and its card keeps its own colours");
        }
    }
    return catalogue;
}

} // namespace ItemVInventory
