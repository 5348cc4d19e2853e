/*
 * Compares the chosen clock with the next due time each frame and turns the object by one step
 * when it has passed.
 */
#include "utilities/behaviours/ConstantStepRotation.h"

#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/transform/Transform.h"

namespace Common::Behaviours {

void ConstantStepRotation::OnValidate() {
    rotationDirection = {Engine::Mathf::Clamp(rotationDirection.x, -1.0f, 1.0f),
                         Engine::Mathf::Clamp(rotationDirection.y, -1.0f, 1.0f),
                         Engine::Mathf::Clamp(rotationDirection.z, -1.0f, 1.0f)};
}

void ConstantStepRotation::Update() {
    Check(realtime ? Engine::Time::realtimeSinceStartup() : Engine::Time::time());
}

void ConstantStepRotation::Check(float currentTime) {
    if (currentTime > nextCheck) {
        // Counted from now, not from the missed due time: with a 0.1 s step, a turn at 0.13 makes
        // the next due after 0.23.
        nextCheck = currentTime + stepDuration;
        transform().Rotate(rotationDirection * stepAngleOffset);
    }
}

} // namespace Common::Behaviours
