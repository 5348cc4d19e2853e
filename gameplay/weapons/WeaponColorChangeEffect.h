#pragma once

#include "engine/math/Color.h"
#include "gameplay/weapons/WeaponSkillEffect.h"

#include <memory>
#include <string>
#include <vector>

class ReferenceValue;

namespace Weapons {

// Recolours the weapon model in hand while applied: each named colour of each renderer's own
// material becomes enabledColor, and disabledColor when disabled (also without an apply). Without
// a model in hand it does nothing.
class WeaponColorChangeEffect : public WeaponSkillEffect {
public:
    using WeaponSkillEffect::WeaponSkillEffect;

    // Holds the WeaponGraphics of the model in hand.
    std::shared_ptr<ReferenceValue> weaponGraphics;
    std::vector<std::string> colorNames;
    Engine::Color enabledColor;
    Engine::Color disabledColor;

    void ApplyEffect(const std::shared_ptr<WeaponData>& weapon) override;
    void DisableEffect() override;
    std::string GetDescription() const override { return ""; }

private:
    void Paint(const Engine::Color& color) const;
};

} // namespace Weapons
