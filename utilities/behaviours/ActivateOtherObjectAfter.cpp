/*
 * Sets a due time and compares the clock with it on each update. Awake hides the object, then
 * Awake or Start arms the timer depending on the mode, and Update shows the object once the time
 * has passed.
 */
#include "utilities/behaviours/ActivateOtherObjectAfter.h"

#include "engine/time/Time.h"

namespace Common::Behaviours {

float ActivateOtherObjectAfter::Now() const {
    return realtime ? Engine::Time::realtimeSinceStartup() : Engine::Time::time();
}

void ActivateOtherObjectAfter::Awake() {
    if (Engine::GameObject* other = otherObject.Get()) {
        other->SetActive(false);
    }
    if (delayMode == DelayMode::FROM_CREATION) {
        Activate();
    }
}

void ActivateOtherObjectAfter::Start() {
    if (delayMode == DelayMode::FROM_START) {
        Activate();
    }
}

void ActivateOtherObjectAfter::Update() {
    Check(Now());
}

void ActivateOtherObjectAfter::Activate() {
    // Without an object activationTime keeps its default, the largest float, so Check does not
    // fire.
    if (otherObject.Get()) {
        activationTime = Now() + delay;
    }
}

void ActivateOtherObjectAfter::Check(float time) {
    if (time > activationTime) {
        if (Engine::GameObject* other = otherObject.Get()) {
            other->SetActive(true);
        }
        SetEnabled(false);
    }
}

} // namespace Common::Behaviours
