#pragma once

#include "engine/resources/Asset.h"
#include "gameplay/weapons/IDescriptable.h"

#include <string>

namespace Weapons {

// What a weapon skill changes while it is active; here only as far as the weapon description
// reads it.
class WeaponSkillEffect : public Engine::Asset, public IDescriptable {
public:
    using Engine::Asset::Asset;

    std::string TranslationKey = "effect.description.";

    // The translation of TranslationKey, empty without one.
    std::string GetDescription() const override;
};

} // namespace Weapons
