/*
 * Builds the crystal and gem type assets from two JSON lists. Each entry is deserialized into a
 * plain struct, checked and turned into an asset, which joins its list only after its whole read
 * has succeeded. Crystal types are read first because gem scores are resolved by name against the
 * crystal types already accepted, so a refused crystal type also causes the refusal of gem types
 * that score it. Readers signal a bad entry by throwing, and ForEachEntry catches that for each
 * entry.
 */
#include "gameplay/content/ContentTypes.h"

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "gameplay/content/ContentReading.h"
#include "gameplay/content/CrystalType.h"
#include "gameplay/content/GemType.h"
#include "utilities/json/JSONHelper.h"

#include <cmath>

namespace {

using Common::Utils::Field;
using Common::Utils::Required;

struct CrystalTypeData {
    std::string name;
    std::string TranslationKey;
    // Left empty, the type is accepted without a material.
    std::vector<float> color;
    static auto FieldDescription() {
        return std::tuple{Field("name", &CrystalTypeData::name, Required),
                          Field("TranslationKey", &CrystalTypeData::TranslationKey),
                          Field("color", &CrystalTypeData::color)};
    }
};

struct CrystalValueData {
    std::string CrystalType;
    // Required below, so an entry that omits the score is refused instead of counting as 0.
    float Score = 0;
    static auto FieldDescription() {
        return std::tuple{Field("CrystalType", &CrystalValueData::CrystalType, Required),
                          Field("Score", &CrystalValueData::Score, Required)};
    }
};

struct GemTypeData {
    std::string name;
    std::string TranslationKey;
    std::vector<CrystalValueData> crystalValues;
    static auto FieldDescription() {
        return std::tuple{Field("name", &GemTypeData::name, Required),
                          Field("TranslationKey", &GemTypeData::TranslationKey),
                          Field("crystalValues", &GemTypeData::crystalValues)};
    }
};

// The common start of both readers. The name is compared only with entries accepted so far: of two
// valid entries with one name the first wins, while a name whose earlier entry was refused is
// still free.
template <class T, class Data>
std::shared_ptr<T> NewType(const Data& data, const std::vector<std::shared_ptr<T>>& types) {
    if (data.name.empty()) {
        Content::Refuse("it has no name");
    }
    if (Content::FindNamed(types, data.name)) {
        Content::Refuse("an earlier entry has the same name");
    }
    auto type = std::make_shared<T>(data.name);
    // Without a key the asset keeps its class default, such as "crystal.color" for a crystal type.
    if (!data.TranslationKey.empty()) {
        type->TranslationKey = data.TranslationKey;
    }
    return type;
}

// The material crystals and gems of the colour are drawn with: lit, glowing a little in their own
// colour. Red, green and blue (and alpha, making it transparent below 1) between 0 and 1.
std::shared_ptr<Engine::Material> CrystalMaterial(const std::string& name, const std::vector<float>& color) {
    // This check must come before the channels are indexed below, since the first three are read
    // unconditionally.
    if (color.size() != 3 && color.size() != 4) {
        Content::Refuse("its colour is not three or four numbers");
    }
    for (float channel : color) {
        // NaN is neither below 0 nor above 1, so only the finite test refuses it.
        if (!std::isfinite(channel) || channel < 0 || channel > 1) {
            Content::Refuse("its colour has a value outside 0 to 1");
        }
    }
    Engine::Color tint(color[0], color[1], color[2], color.size() == 4 ? color[3] : 1.0f);
    auto material = std::make_shared<Engine::Material>(name + " crystal");
    material->SetColor(tint);
    // The glow is a quarter of the tint, so a channel of 0.8 glows at 0.2; its alpha is 1 even for
    // a transparent colour.
    material->SetColor("_EmissionColor", Engine::Color(tint.r * 0.25f, tint.g * 0.25f, tint.b * 0.25f, 1));
    // A three-number colour has alpha 1 and keeps the material's default blend.
    if (tint.a < 1) {
        material->blend = Engine::Material::Blend::Transparent;
    }
    return material;
}

std::shared_ptr<Crystals::CrystalType> ReadCrystalType(const Common::Utils::Json& entry,
                                                       const ContentTypes& types) {
    auto data = Common::Utils::JSONHelper::Deserialize<CrystalTypeData>(entry);
    auto type = NewType(data, types.crystalTypes);
    if (!data.color.empty()) {
        type->_CrystalMaterial = CrystalMaterial(data.name, data.color);
    }
    return type;
}

// The arenas check that a gem kind scores for every colour they drop it from.
std::shared_ptr<Crystals::GemType> ReadGemType(const Common::Utils::Json& entry, const ContentTypes& types) {
    auto data = Common::Utils::JSONHelper::Deserialize<GemTypeData>(entry);
    auto type = NewType(data, types.gemTypes);
    for (const CrystalValueData& value : data.crystalValues) {
        auto crystal = types.FindCrystalType(value.CrystalType);
        if (!crystal) {
            Content::Refuse("it scores the unknown crystal type " + Content::Quoted(value.CrystalType));
        }
        if (!std::isfinite(value.Score) || value.Score < 0) {
            Content::Refuse("its score for " + Content::Quoted(value.CrystalType) +
                            " is negative or not a number");
        }
        // A later refusal discards the local type together with the scores pushed so far, so no
        // half-filled gem type reaches the list. A crystal type scored twice is kept twice, and
        // BaseScore uses the first.
        type->crystalValues.push_back({crystal, value.Score});
    }
    return type;
}

} // namespace

ContentTypes ContentTypes::Load() {
    // A file that fails to load has already been logged; an empty list in its place lets the other
    // file still be read.
    return Read(Content::LoadFile(CrystalTypesPath).value_or(Common::Utils::Json::array()),
                Content::LoadFile(GemTypesPath).value_or(Common::Utils::Json::array()));
}

ContentTypes ContentTypes::Read(const Common::Utils::Json& crystalTypesFile,
                                const Common::Utils::Json& gemTypesFile) {
    using Common::Utils::Json;
    ContentTypes types;
    Content::ForEachEntry("Crystal type", CrystalTypesPath, crystalTypesFile,
                          [&](const Json& entry, const std::string&) {
                              // The reader receives the list while it is being filled, which is
                              // how it sees earlier names; a throw skips the push_back.
                              types.crystalTypes.push_back(ReadCrystalType(entry, types));
                          });
    Content::ForEachEntry("Gem type", GemTypesPath, gemTypesFile, [&](const Json& entry, const std::string&) {
        types.gemTypes.push_back(ReadGemType(entry, types));
    });
    return types;
}

std::shared_ptr<Crystals::CrystalType> ContentTypes::FindCrystalType(const std::string& name) const {
    return Content::FindNamed(crystalTypes, name);
}

std::shared_ptr<Crystals::GemType> ContentTypes::FindGemType(const std::string& name) const {
    return Content::FindNamed(gemTypes, name);
}
