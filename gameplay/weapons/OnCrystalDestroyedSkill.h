#pragma once

#include "gameplay/weapons/WeaponSkill.h"

namespace Weapons {

// Applies its effects for every crystal destroyed in the match; the effects first hear the death
// itself (the crystal-destroyed special effect plays where the crystal was).
class OnCrystalDestroyedSkill : public WeaponSkill {
public:
    using WeaponSkill::WeaponSkill;
    using WeaponSkill::ApplyEffects;
    ~OnCrystalDestroyedSkill() override;

    // The base, then crystal deaths are heard.
    void Initialize(const std::shared_ptr<WeaponData>& weapon) override;
    // Each effect hears the death, then ApplyEffects().
    void ApplyEffects(const UEM::EventContext& context) override;

protected:
    void UnregisterTrigger() override;
};

} // namespace Weapons
