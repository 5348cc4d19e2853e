#pragma once

#include "gameplay/content/weapons/WeaponStat.h"

namespace Weapons {

// Adds its amount to the attack speed.
class WeaponStatBaseAttackSpeed : public WeaponStat {
public:
    using WeaponStat::WeaponStat;

    float GetAttackSpeed(float baseValue, float amount) const override { return baseValue + amount; }
};

} // namespace Weapons
