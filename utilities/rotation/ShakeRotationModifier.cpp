/*
 * Turns elapsed time into a shrinking random turn: the factor rises from 0 to 1, and its remainder
 * weighs a fresh random orientation.
 */
#include "utilities/rotation/ShakeRotationModifier.h"

#include "engine/math/Mathf.h"
#include "engine/random/Random.h"

namespace Common::Behaviours::RotationEffects {

void ShakeRotationModifier::StartShake() {
    startTime = currentTime();
}

float ShakeRotationModifier::CalculateCurrentFactor() const {
    if (shakeDuration == 0) {
        return 1;
    }
    return Engine::Mathf::Clamp01((currentTime() - startTime) / shakeDuration);
}

Engine::Quaternion ShakeRotationModifier::GetCurrentRotation() {
    float factor = CalculateCurrentFactor();
    if (factor == 0 || factor == 1) {
        return Engine::Quaternion::identity();
    }
    // At 0.1 s into a 0.5 s shake the factor is 0.2, leaving a weight of 0.8 on the random side.
    return Engine::Quaternion::Slerp(Engine::Quaternion::identity(), Engine::Random::rotation(), 1 - factor);
}

} // namespace Common::Behaviours::RotationEffects
