#pragma once

#include "gameplay/content/weapons/WeaponStats.h"
#include "gameplay/weapons/WeaponSkillEffect.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Weapons {

// Bonuses that build up: each application adds the next step's entry to the weapon's temporary
// entries, keeping the earlier ones, and the last step again once it has been reached (steps
// S0, S1, S2 give S0, S1, S2, S2, ...). A disable removes them all and starts over.
class CumulativeStatModifierEffect : public WeaponSkillEffect {
public:
    using WeaponSkillEffect::WeaponSkillEffect;

    std::vector<std::shared_ptr<WeaponStats::Modifier>> steps;
    // Run time.
    std::vector<std::shared_ptr<WeaponStats::Modifier>> modifiersApplied;
    std::weak_ptr<WeaponData> weaponData;
    int32_t currentStep = -1;

    void ApplyEffect(const std::shared_ptr<WeaponData>& weapon) override;
    void DisableEffect() override;
    // The base text with "{X}" replaced by |1 − amount of the first step| × 100; the base text as
    // it is without steps.
    std::string GetDescription() const override;
};

} // namespace Weapons
