#pragma once

#include "engine/resources/Asset.h"
#include "gameplay/content/weapons/IDescriptable.h"

#include <memory>
#include <string>

namespace Engine {
class Material;
}

namespace Crystals {

// The data asset naming one crystal colour, with the material its crystals and gems are drawn
// with. Two types are the same only when they are the same asset.
class CrystalType : public Engine::Asset, public Weapons::IDescriptable {
public:
    using Engine::Asset::Asset;

    std::string TranslationKey = "crystal.color";
    // May be empty.
    std::shared_ptr<Engine::Material> _CrystalMaterial;

    const std::shared_ptr<Engine::Material>& CrystalMaterial() const { return _CrystalMaterial; }
    // The translation of TranslationKey, empty without one.
    std::string GetDescription() const override;
};

} // namespace Crystals
