#pragma once

#include "engine/resources/Asset.h"
#include "gameplay/content/weapons/IDescriptable.h"

#include <string>

namespace Crystals {
class CrystalType;
class GemType;
} // namespace Crystals

namespace Weapons {

// One kind of weapon statistic. A stat set folds its entries over a start value: each entry hands
// the running value b and its amount to its stat, whose operation answers the next value. Every
// operation of this base answers b unchanged, so a kind affects only what it overrides. A crystal
// or gem type may be absent (nullptr).
class WeaponStat : public Engine::Asset, public IDescriptable {
public:
    using Engine::Asset::Asset;

    std::string TranslationKey = "empty";

    virtual float GetDamage(float baseDamage, const Crystals::CrystalType* crystalType, float amount) const;
    virtual float GetGemTypePropability(float baseValue, const Crystals::CrystalType* crystalType,
                                        const Crystals::GemType* gemType, float amount) const;
    virtual float GetGemValue(float baseValue, const Crystals::CrystalType* crystalType,
                              const Crystals::GemType* gemType, float amount) const;
    virtual float GetAttackSpeed(float baseValue, float amount) const;
    // The translation of TranslationKey, empty without one.
    std::string GetDescription() const override;
};

} // namespace Weapons
