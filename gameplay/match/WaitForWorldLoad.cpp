/*
 * Polls for ground under a character and then switches its collider on; disabling stops the
 * polling and enabling starts it afresh, so the earliest check comes one second later.
 */
#include "gameplay/match/WaitForWorldLoad.h"

#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/transform/Transform.h"

void WaitForWorldLoad::OnEnable() {
    StartRoutine(CheckForGround());
}

void WaitForWorldLoad::OnDisable() {
    StopAllRoutines();
}

Engine::Routine WaitForWorldLoad::CheckForGround() {
    while (true) {
        co_await Engine::WaitForSecondsRealtime(1);
        // The default distance of 3 gives a ray 3.1 long.
        if (Engine::Physics::Raycast(transform().position(), Engine::Vector3::down(), distToGround + 0.1f)) {
            if (auto* collider = GetComponent<Engine::Collider>()) {
                collider->SetEnabled(true);
            }
            co_return;
        }
        ++times;
    }
}
