#pragma once

#include "gameplay/content/weapons/WeaponStatGemFilter.h"

namespace Weapons {

// Raises the score value of the accepted gem types from the accepted crystal types by its amount
// as a fraction: b × (1 + a).
class WeaponStatGemValue : public WeaponStatGemFilter {
public:
    using WeaponStatGemFilter::WeaponStatGemFilter;

    float GetGemValue(float baseValue, const Crystals::CrystalType* crystalType,
                      const Crystals::GemType* gemType, float amount) const override {
        return Accepts(crystalType, gemType) ? baseValue * (1 + amount) : baseValue;
    }
};

} // namespace Weapons
