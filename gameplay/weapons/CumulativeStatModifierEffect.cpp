/*
 * Moves one entry along steps per application and records in modifiersApplied what it added, so
 * that a disable can take the same entries off the weapon again. The weapon is held weakly: if it
 * has gone, a disable only resets the effect's own state.
 */
#include "gameplay/weapons/CumulativeStatModifierEffect.h"

#include "gameplay/content/weapons/DescriptionText.h"
#include "gameplay/content/weapons/WeaponData.h"

#include <cmath>

namespace Weapons {

void CumulativeStatModifierEffect::ApplyEffect(const std::shared_ptr<WeaponData>& weapon) {
    weaponData = weapon;
    if (steps.empty() || !weapon || !weapon->Stats()) {
        return;
    }
    // The cast keeps the comparison signed; against an unsigned size the starting value -1 would
    // count as huge and never advance.
    if (currentStep < int32_t(steps.size()) - 1) {
        ++currentStep;
    }
    const auto& step = steps[size_t(currentStep)];
    weapon->Stats()->AddModifier(step);
    modifiersApplied.push_back(step);
}

void CumulativeStatModifierEffect::DisableEffect() {
    if (auto weapon = weaponData.lock(); weapon && weapon->Stats()) {
        weapon->Stats()->RemoveModifiers(modifiersApplied);
    }
    modifiersApplied.clear();
    currentStep = -1;
}

std::string CumulativeStatModifierEffect::GetDescription() const {
    std::string text = WeaponSkillEffect::GetDescription();
    if (steps.empty() || !steps.front()) {
        return text;
    }
    // The sign is lost here: amounts of 0.75 and 1.25 both give 25.
    return DescriptionText::Replace(std::move(text), "{X}",
                                    DescriptionText::WholeNumber(std::fabs(1 - steps.front()->Amount()) * 100));
}

} // namespace Weapons
