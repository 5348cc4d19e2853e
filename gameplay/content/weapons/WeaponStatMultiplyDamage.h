#pragma once

#include "gameplay/content/weapons/WeaponStat.h"

namespace Weapons {

// Multiplies the damage by its amount.
class WeaponStatMultiplyDamage : public WeaponStat {
public:
    using WeaponStat::WeaponStat;

    float GetDamage(float baseDamage, const Crystals::CrystalType*, float amount) const override {
        return baseDamage * amount;
    }
};

} // namespace Weapons
