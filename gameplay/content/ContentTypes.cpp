#include "gameplay/content/ContentTypes.h"

#include "gameplay/content/ContentReading.h"
#include "gameplay/content/CrystalType.h"
#include "gameplay/content/GemType.h"
#include "utilities/json/JSONHelper.h"


namespace {

struct NamedTypeData {
    std::string name;
    std::string TranslationKey;
    static auto FieldDescription() {
        using namespace Common::Utils;
        return std::tuple{Field("name", &NamedTypeData::name, Required),
                          Field("TranslationKey", &NamedTypeData::TranslationKey)};
    }
};

template <class T>
void ReadTypes(const std::string& kind, const std::string& path, const Common::Utils::Json& file,
               std::vector<std::shared_ptr<T>>& types) {
    Content::ForEachEntry(kind, path, file, [&](const Common::Utils::Json& entry, const std::string&) {
        auto data = Common::Utils::JSONHelper::Deserialize<NamedTypeData>(entry);
        if (data.name.empty()) {
            Content::Refuse("it has no name");
        }
        if (Content::FindNamed(types, data.name)) {
            Content::Refuse("an earlier entry has the same name");
        }
        auto type = std::make_shared<T>(data.name);
        if (!data.TranslationKey.empty()) {
            type->TranslationKey = data.TranslationKey;
        }
        types.push_back(std::move(type));
    });
}

} // namespace

ContentTypes ContentTypes::Load() {
    return Read(Content::LoadFile(CrystalTypesPath).value_or(Common::Utils::Json::array()),
                Content::LoadFile(GemTypesPath).value_or(Common::Utils::Json::array()));
}

ContentTypes ContentTypes::Read(const Common::Utils::Json& crystalTypesFile, const Common::Utils::Json& gemTypesFile) {
    ContentTypes types;
    ReadTypes("Crystal type", CrystalTypesPath, crystalTypesFile, types.crystalTypes);
    ReadTypes("Gem type", GemTypesPath, gemTypesFile, types.gemTypes);
    return types;
}

std::shared_ptr<Crystals::CrystalType> ContentTypes::FindCrystalType(const std::string& name) const {
    return Content::FindNamed(crystalTypes, name);
}

std::shared_ptr<Crystals::GemType> ContentTypes::FindGemType(const std::string& name) const {
    return Content::FindNamed(gemTypes, name);
}
