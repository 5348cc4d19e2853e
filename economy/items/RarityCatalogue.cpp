/*
 * Turns the rarity content file into two lists, the rarities and the weapon groups built on them.
 * Load reads the file and hands it to Read, which deserializes and checks each entry; without a
 * file the catalogue is empty. Each accepted entry adds one element to both lists, at the same
 * position.
 */
#include "economy/items/RarityCatalogue.h"

#include "economy/items/WeaponRarity.h"
#include "gameplay/content/ContentReading.h"
#include "ui/colors/ColorRepeater.h"
#include "utilities/json/JSONHelper.h"

#include <string>
#include <tuple>

namespace ItemVInventory {

namespace {

using Common::Utils::Field;
using Common::Utils::Required;

struct RarityData {
    std::string name;
    int32_t value = 0;
    std::string color;
    std::vector<std::string> weapons;
    static auto FieldDescription() {
        return std::tuple{Field("name", &RarityData::name, Required), Field("value", &RarityData::value),
                          Field("color", &RarityData::color),
                          Field("weapons", &RarityData::weapons, Required)};
    }
};

} // namespace

RarityCatalogue RarityCatalogue::Load() {
    std::optional<Common::Utils::Json> file = Content::LoadFile(Path);
    return file ? Read(*file) : RarityCatalogue{};
}

RarityCatalogue RarityCatalogue::Read(const Common::Utils::Json& file) {
    RarityCatalogue catalogue;
    Content::ForEachEntry("Rarity", Path, file, [&](const Common::Utils::Json& json, const std::string&) {
        auto data = Common::Utils::JSONHelper::Deserialize<RarityData>(json);
        // A weapons field that is present may still be an empty list, so that case is refused
        // separately.
        if (data.weapons.empty()) {
            Content::Refuse("it lists no weapon");
        }
        auto rarity = std::make_shared<WeaponRarity>(data.name);
        rarity->value = data.value;
        auto color = std::make_shared<GameUI::ColorRepeater>(data.color);
        // Must precede the move on the next line, which empties rarity. Both lists share one
        // object, which matters because WeaponRarityManager finds a rarity's group by pointer.
        catalogue.rarities.push_back(rarity);
        catalogue.groups.push_back({std::move(rarity), std::move(data.weapons), std::move(color)});
    });
    return catalogue;
}

} // namespace ItemVInventory
