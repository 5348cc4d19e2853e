/*
 * Builds the chest list from JSON: each entry is parsed, checked, given its picture and then its
 * two view templates, and is added only when all of that has succeeded. Refuse abandons an entry
 * midway, which is why the shared catalogue is changed last.
 */
#include "economy/chests/ChestCatalogue.h"

#include "economy/chests/Chest.h"
#include "engine/resources/Resources.h"
#include "gameplay/content/ContentReading.h"
#include "utilities/json/JSONHelper.h"

#include <cmath>
#include <tuple>

namespace Chests {

namespace {

using Common::Utils::Field;
using Common::Utils::Required;

struct ChestData {
    std::string name;
    std::string picture;
    std::vector<float> body;
    std::vector<float> bands;
    float openingSeconds = 1.5f;
    bool free = false;
    static auto FieldDescription() {
        return std::tuple{Field("name", &ChestData::name, Required),
                          Field("picture", &ChestData::picture, Required),
                          Field("body", &ChestData::body, Required),
                          Field("bands", &ChestData::bands, Required),
                          Field("openingSeconds", &ChestData::openingSeconds),
                          Field("free", &ChestData::free)};
    }
};

// Three numbers get an alpha of 1, so {1, 0.5, 0} becomes (1, 0.5, 0, 1). The components are
// passed on unscaled and unclamped.
Engine::Color ColorOf(const std::vector<float>& rgb, const std::string& field) {
    if (rgb.size() != 3 && rgb.size() != 4) {
        Content::Refuse("its " + field + " colour is not three or four numbers");
    }
    return Engine::Color(rgb[0], rgb[1], rgb[2], rgb.size() == 4 ? rgb[3] : 1.0f);
}

} // namespace

ChestCatalogue ChestCatalogue::Load() {
    std::optional<Common::Utils::Json> file = Content::LoadFile(Path);
    // When there is no file to read, the catalogue has no chests and a null free chest.
    return file ? Read(*file) : ChestCatalogue{};
}

ChestCatalogue ChestCatalogue::Read(const Common::Utils::Json& file) {
    ChestCatalogue catalogue;
    Content::ForEachEntry("Chest", Path, file, [&](const Common::Utils::Json& json, const std::string&) {
        auto data = Common::Utils::JSONHelper::Deserialize<ChestData>(json);
        for (const Entry& entry : catalogue.chests) {
            if (entry.chest->AssetName() == data.name) {
                Content::Refuse("a chest of that name comes earlier");
            }
        }
        // Zero is accepted; NaN and infinity are caught by the finite test.
        if (!std::isfinite(data.openingSeconds) || data.openingSeconds < 0) {
            Content::Refuse("its opening time is not a duration");
        }
        Entry entry;
        // The look must be complete before MakeChestTemplate receives it below.
        entry.look = {ColorOf(data.body, "body"), ColorOf(data.bands, "bands"), data.openingSeconds};
        entry.chest = std::make_shared<Chest>(data.name);
        entry.chest->sprite = Engine::Resources::Load<Engine::Sprite>(data.picture);
        // Checked before the templates are made, since the slot view is built from this picture.
        if (!entry.chest->sprite) {
            Content::Refuse("its picture " + Content::Quoted(data.picture) + " does not exist");
        }
        entry.chest->chestTemplate = MakeChestTemplate(data.name, entry.look);
        entry.chest->chestTemplateUi = MakeChestUiTemplate(data.name, entry.chest->sprite);
        // Set after the last check, so a refused entry cannot become the free chest. A later entry
        // marked free is still listed but does not replace the first.
        if (data.free && !catalogue.freeChest) {
            catalogue.freeChest = entry.chest;
        }
        catalogue.chests.push_back(std::move(entry));
    });
    return catalogue;
}

} // namespace Chests
