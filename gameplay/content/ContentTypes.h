#pragma once

#include "utilities/json/Json.h"

#include <memory>
#include <string>
#include <vector>

namespace Crystals {
class CrystalType;
class GemType;
} // namespace Crystals

// The crystal colours and gem kinds of the game, read from the content files "Content/CrystalTypes"
// (a list of {"name", "TranslationKey", "color": [red, green, blue(, alpha)]}) and "Content/GemTypes"
// (a list of {"name", "TranslationKey", "crystalValues": [{"CrystalType", "Score"}]}), in registry
// order. Arenas, weapon stats and gem pictures name the types by these names.
class ContentTypes {
public:
    static constexpr const char* CrystalTypesPath = "Content/CrystalTypes";
    static constexpr const char* GemTypesPath = "Content/GemTypes";

    std::vector<std::shared_ptr<Crystals::CrystalType>> crystalTypes;
    std::vector<std::shared_ptr<Crystals::GemType>> gemTypes;

    // Both files from the built-in resources.
    static ContentTypes Load();
    // Both lists from their JSON; an entry without a name, or with a name already taken, is
    // refused with an error, and so is a colour outside 0 to 1 and a gem kind whose scores name an
    // unknown crystal type or hold a negative value.
    static ContentTypes Read(const Common::Utils::Json& crystalTypesFile,
                             const Common::Utils::Json& gemTypesFile);

    // The type of that name; nullptr when there is none.
    std::shared_ptr<Crystals::CrystalType> FindCrystalType(const std::string& name) const;
    std::shared_ptr<Crystals::GemType> FindGemType(const std::string& name) const;
};
