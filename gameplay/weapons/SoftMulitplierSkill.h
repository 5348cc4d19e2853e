#pragma once

#include "gameplay/weapons/WeaponSkill.h"

namespace Weapons {

// A skill that only carries the multiplier of the soft currency a match pays.
class SoftMulitplierSkill : public WeaponSkill {
public:
    using WeaponSkill::WeaponSkill;

    float softMultiplier = 1;

    float SoftMultiplier() const { return softMultiplier; }
    // The skill's description with "{X}" replaced by |1 − softMultiplier| × 100.
    std::string GetDescription() const override;
};

} // namespace Weapons
