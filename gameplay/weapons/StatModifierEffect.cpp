/*
 * Adds shared modifiers to the weapon's stats and logs each one, so that disabling hands exactly
 * that log back for removal; the weapon is held weakly and may be gone by then.
 */
#include "gameplay/weapons/StatModifierEffect.h"

#include "gameplay/content/weapons/WeaponData.h"

namespace Weapons {

void StatModifierEffect::ApplyEffect(const std::shared_ptr<WeaponData>& weapon) {
    weaponData = weapon;
    if (!weapon || !weapon->Stats()) {
        return;
    }
    for (const auto& modifier : modifiers) {
        weapon->Stats()->AddModifier(modifier);
        modifiersApplied.push_back(modifier);
    }
}

void StatModifierEffect::DisableEffect() {
    if (modifiersApplied.empty()) {
        return;
    }
    if (auto weapon = weaponData.lock(); weapon && weapon->Stats()) {
        weapon->Stats()->RemoveModifiers(modifiersApplied);
    }
    // Cleared even when the weapon is gone, so a second disable does nothing.
    modifiersApplied.clear();
}

} // namespace Weapons
