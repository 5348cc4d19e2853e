#pragma once

#include "gameplay/crystals/systems/System.h"

namespace Events {
class CrystalHitEvent;
}
namespace UEM {
class EventContext;
}
namespace Crystals {
class Crystal;
}

namespace Systems {

// Turns crystal hits into damage: a melee hit shows the weapon's hit effect and deals the weapon's
// damage for the crystal's type, a special hit deals its own damage; the crystal's displays show
// what is left, and a crystal at 0 hit points or below dies (CrystalDieEvent, once per crystal).
class CrystalHitSystem : public System {
public:
    // Seconds a hit effect stays.
    static constexpr float HitEffectLifetime = 2;

    // Registers OnHit for CrystalHitEvent (every lifetime, Game listener).
    CrystalHitSystem();

    void OnHit(const UEM::EventContext& context);
    // Takes the damage off the crystal's hit points, updates its displays and raises its death when
    // nothing is left.
    void DoDamageToCrystal(Crystals::Crystal& crystal, float damage, const Events::CrystalHitEvent& hit);
};

} // namespace Systems
