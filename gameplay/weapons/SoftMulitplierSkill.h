#pragma once

#include "gameplay/weapons/WeaponSkill.h"

#include <optional>

namespace Weapons {

// A skill that only carries the multiplier of the soft currency a match pays: it registers,
// applies and disables nothing.
class SoftMulitplierSkill : public WeaponSkill {
public:
    using WeaponSkill::WeaponSkill;

    float softMultiplier = 1;

    void Initialize(const std::shared_ptr<WeaponData>&) override {}
    void Dispose(const UEM::EventObjectPtr&) override {}
    void Dispose(const UEM::EventContext&) override {}
    void DisableEffects() override {}

    float SoftMultiplier() const { return softMultiplier; }
    std::optional<float> SoftCurrencyMultiplier() const override { return softMultiplier; }
    // The skill's description with "{X}" replaced by |1 − softMultiplier| × 100.
    std::string GetDescription() const override;
};

} // namespace Weapons
