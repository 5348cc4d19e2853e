#pragma once

#include "gameplay/weapons/WeaponSkill.h"

#include <cstdint>

namespace Weapons {

// Counts the attacks: every requiredAttacks-th attack is a candidate, which applies the effects
// when one draw is at most `chance`; the count starts again after each candidate either way. One
// required attack or fewer makes every attack a candidate.
class EveryXAttackSkill : public WeaponSkill {
public:
    using WeaponSkill::WeaponSkill;
    using WeaponSkill::ApplyEffects;
    ~EveryXAttackSkill() override;

    int32_t requiredAttacks = 0;
    float chance = 1;
    // Run time: attacks left until the next candidate.
    int32_t attacksLeft = 0;

    // The base, then the count restarts and the attacks are heard.
    void Initialize(const std::shared_ptr<WeaponData>& weapon) override;
    // One attack counted (the activation event counts as one too).
    void ApplyEffects() override;
    // One draw against `chance`.
    bool WillApply() const;
    // The base description with "{X}" replaced by requiredAttacks when it is 2 or more, by
    // nothing otherwise.
    std::string GetDescription() const override;

protected:
    void UnregisterTrigger() override;
};

} // namespace Weapons
