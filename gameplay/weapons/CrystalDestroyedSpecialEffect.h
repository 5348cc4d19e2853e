#pragma once

#include "gameplay/weapons/PooledSpecialEffect.h"

namespace Weapons {

// Plays a special effect where a crystal was destroyed: a pooled copy of the template at the
// crystal's position plus its explosion offset. The template's own behaviour plays the effect and
// switches the copy off again.
class CrystalDestroyedSpecialEffect : public PooledSpecialEffect {
public:
    explicit CrystalDestroyedSpecialEffect(std::string name = {}) : PooledSpecialEffect(std::move(name), 4) {}

    // Nothing: the effect acts on the crystal's death itself.
    void ApplyEffect(const std::shared_ptr<WeaponData>&) override {}
    // On a CrystalDieEvent: the effect at the destroyed crystal.
    void ApplyEffect(const UEM::EventContext& context) override;
    std::string GetDescription() const override { return ""; }
};

} // namespace Weapons
