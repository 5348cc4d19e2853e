#pragma once

#include "gameplay/content/weapons/WeaponStat.h"

#include <memory>
#include <vector>

namespace Weapons {

// Raises the damage against the listed crystal types by its amount as a fraction: b × (1 + a).
// No crystal type gets no bonus.
class WeaponStatCrystalDamage : public WeaponStat {
public:
    using WeaponStat::WeaponStat;

    std::vector<std::shared_ptr<Crystals::CrystalType>> AffectedTypes;

    float GetDamage(float baseDamage, const Crystals::CrystalType* crystalType, float amount) const override;
    // The base text with "{C}" replaced by the descriptions of AffectedTypes.
    std::string GetDescription() const override;
};

} // namespace Weapons
