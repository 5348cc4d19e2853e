#pragma once

#include "engine/object/Component.h"

namespace Weapons {

// Switches the component's object off `seconds` of game time from now (unless the component goes
// first), so that a pooled copy is free again.
void SwitchOffAfter(Engine::Component& me, float seconds);

// On a pooled effect: each time its object is switched on, the particle systems below it play from
// the start, and the object switches itself off `time` seconds of game time later, free for the
// next use.
class PlayOnceThenDeactivate : public Engine::Component {
public:
    float time = 1;

protected:
    void OnEnable() override;
};

} // namespace Weapons
