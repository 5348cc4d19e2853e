#pragma once

#include "utilities/rotation/RotationEffect.h"

namespace Common::Behaviours::RotationEffects {

// A shake on top of the rotation below it: right after StartShake it jumps close to a random
// orientation and shrinks back to no rotation over shakeDuration, jittering because every query
// draws a new random orientation.
class ShakeRotationModifier : public RotationEffect {
public:
    float shakeDuration = 0.5f; // seconds
    float startTime = 0;        // seconds on the effect's clock

    OverrideMode mode() const override { return OverrideMode::RELATIVE; }
    Engine::Quaternion GetCurrentRotation() override;

    // Restarts the shake now.
    void StartShake();
    // Progress of the shake in [0, 1]; 1 when shakeDuration is 0.
    float CalculateCurrentFactor() const;
};

} // namespace Common::Behaviours::RotationEffects
