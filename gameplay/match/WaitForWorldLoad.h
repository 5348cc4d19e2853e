#pragma once

#include "engine/object/Component.h"
#include "engine/routines/Routine.h"

// Keeps a character's collider off until there is ground below it: once a second of real time
// while active it casts a ray straight down, distToGround + 0.1 long; the first hit switches the
// collider on its object on and ends the checks, every miss is counted in `times`.
class WaitForWorldLoad : public Engine::Component {
public:
    float distToGround = 3;
    int times = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine CheckForGround();
};
