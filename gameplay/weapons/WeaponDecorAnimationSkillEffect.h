#pragma once

#include "gameplay/weapons/WeaponSkillEffect.h"

#include <memory>
#include <string>

class ReferenceValue;

namespace Weapons {

// Switches a flag of the weapon model's detail animation on while applied, off when disabled
// (also without an apply). Without a model in hand it does nothing.
class WeaponDecorAnimationSkillEffect : public WeaponSkillEffect {
public:
    using WeaponSkillEffect::WeaponSkillEffect;

    // Holds the WeaponGraphics of the model in hand.
    std::shared_ptr<ReferenceValue> weaponGraphics;
    std::string boolParameter;

    void ApplyEffect(const std::shared_ptr<WeaponData>& weapon) override;
    void DisableEffect() override;
    std::string GetDescription() const override { return ""; }

private:
    void Set(bool value) const;
};

} // namespace Weapons
