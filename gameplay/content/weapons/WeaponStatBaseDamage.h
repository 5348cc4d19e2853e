#pragma once

#include "gameplay/content/weapons/WeaponStat.h"

namespace Weapons {

// Adds its amount to the damage.
class WeaponStatBaseDamage : public WeaponStat {
public:
    using WeaponStat::WeaponStat;

    float GetDamage(float baseDamage, const Crystals::CrystalType*, float amount) const override {
        return baseDamage + amount;
    }
};

} // namespace Weapons
