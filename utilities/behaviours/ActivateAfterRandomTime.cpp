/*
 * Hides a list of objects and brings each one back through a routine of its own, so the delays run
 * independently.
 */
#include "utilities/behaviours/ActivateAfterRandomTime.h"

#include "engine/random/Random.h"

void ActivateAfterRandomTime::OnEnable() {
    for (const Engine::Ref<Engine::GameObject>& target : objectsToActivate) {
        if (Engine::GameObject* object = target.Get()) {
            object->SetActive(false);
        }
        StartRoutine(ActivateAfter(target, Engine::Random::Range(min, max)));
    }
}

Engine::Routine ActivateAfterRandomTime::ActivateAfter(Engine::Ref<Engine::GameObject> target, float delay) {
    co_await Engine::WaitForSecondsRealtime(delay);
    // Looked up again after the wait, since the object may be gone by then.
    if (Engine::GameObject* object = target.Get()) {
        object->SetActive(true);
    }
}
