#pragma once

#include "engine/resources/Asset.h"
#include "gameplay/weapons/IDescriptable.h"

#include <string>

namespace Crystals {

// The data asset naming one gem kind. Two types are the same only when they are the same asset.
class GemType : public Engine::Asset, public Weapons::IDescriptable {
public:
    using Engine::Asset::Asset;

    std::string TranslationKey = "gem.type";

    // The translation of TranslationKey, empty without one.
    std::string GetDescription() const override;
};

} // namespace Crystals
