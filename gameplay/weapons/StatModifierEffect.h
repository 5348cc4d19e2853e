#pragma once

#include "gameplay/content/weapons/WeaponStats.h"
#include "gameplay/weapons/WeaponSkillEffect.h"

#include <memory>
#include <vector>

namespace Weapons {

// Adds its stat entries to the weapon's temporary entries while applied. Applications stack: each
// adds the entries again, and one disable removes every copy.
class StatModifierEffect : public WeaponSkillEffect {
public:
    using WeaponSkillEffect::WeaponSkillEffect;

    std::vector<std::shared_ptr<WeaponStats::Modifier>> modifiers;
    // Run time: the entries added since the last disable, and the weapon they went to.
    std::vector<std::shared_ptr<WeaponStats::Modifier>> modifiersApplied;
    std::weak_ptr<WeaponData> weaponData;

    void ApplyEffect(const std::shared_ptr<WeaponData>& weapon) override;
    // Removes each added entry from the temporary entries of the weapon's current stat set.
    void DisableEffect() override;
};

} // namespace Weapons
