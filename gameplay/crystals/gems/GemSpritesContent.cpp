/*
 * Builds the table that maps a crystal type, with or without a gem type, to a picture. Load
 * fetches the content file and hands it to Read, which turns each entry's names into type objects,
 * checks the pair and only then loads the picture. Read can also be given JSON directly, without
 * touching the file.
 */
#include "gameplay/crystals/gems/GemSpritesContent.h"

#include "gameplay/content/ContentReading.h"
#include "gameplay/content/ContentResources.h"
#include "gameplay/content/ContentTypes.h"
#include "utilities/json/JSONHelper.h"

#include <algorithm>
#include <string>

namespace GemSpritesContent {

namespace {

// One entry as written in the file, with types still given by name; only GemType may be left out.
struct GemSpriteData {
    std::string CrystalType;
    std::string GemType;
    std::string Sprite;
    static auto FieldDescription() {
        using Common::Utils::Field;
        using Common::Utils::Required;
        return std::tuple{Field("CrystalType", &GemSpriteData::CrystalType, Required),
                          Field("GemType", &GemSpriteData::GemType),
                          Field("Sprite", &GemSpriteData::Sprite, Required)};
    }
};

} // namespace

std::vector<UI::GemSpritesManager::SpriteMapper> Load(const ContentTypes& types) {
    // When no file content is available, an empty array takes its place and the table comes out
    // empty.
    return Read(Content::LoadFile(Path).value_or(Common::Utils::Json::array()), types);
}

std::vector<UI::GemSpritesManager::SpriteMapper> Read(const Common::Utils::Json& file,
                                                      const ContentTypes& types) {
    std::vector<UI::GemSpritesManager::SpriteMapper> table;
    Content::ForEachEntry(
        "Gem picture", Path, file, [&](const Common::Utils::Json& entry, const std::string& label) {
            auto data = Common::Utils::JSONHelper::Deserialize<GemSpriteData>(entry);
            // The gem type starts as null and stays so for an entry that names none.
            UI::GemSpritesManager::GemCrystalDefinition pair{nullptr,
                                                             types.FindCrystalType(data.CrystalType)};
            if (!pair.CrystalType) {
                // The steps below rely on Refuse not returning: otherwise a pair with a null
                // crystal type would reach the table.
                Content::Refuse("it names the unknown crystal type " + Content::Quoted(data.CrystalType));
            }
            if (!data.GemType.empty()) {
                pair.GemType = types.FindGemType(data.GemType);
                if (!pair.GemType) {
                    Content::Refuse("it names the unknown gem type " + Content::Quoted(data.GemType));
                }
            }
            // Compares the resolved pair with the entries accepted so far, so the first of two
            // equal pairs is kept and a refused entry doesn't block a later one.
            if (std::any_of(table.begin(), table.end(),
                            [&](const auto& mapper) { return mapper.GemCrystalDefinition == pair; })) {
                Content::Refuse("an earlier entry has the same crystal and gem type");
            }
            // The picture is loaded last, so entries refused above cost no loading.
            table.push_back({Content::LoadPicture(data.Sprite, "Gem picture " + label), pair});
        });
    return table;
}

} // namespace GemSpritesContent
