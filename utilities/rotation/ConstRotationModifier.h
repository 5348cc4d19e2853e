#pragma once

#include "utilities/rotation/RotationEffect.h"

namespace Common::Behaviours::RotationEffects {

// A fixed roll about the forward axis that is either on (full weight) or off (no weight). It
// starts out holding no rotation at full weight, which changes nothing until Enable.
class ConstRotationModifier : public RotationEffect {
public:
    float constAngle = 30; // degrees
    Engine::Quaternion currentRotation = Engine::Quaternion::identity();

    OverrideMode mode() const override { return OverrideMode::ABSOLUTE; }
    Engine::Quaternion GetCurrentRotation() override { return currentRotation; }

    void Enable();
    void Disable();
};

} // namespace Common::Behaviours::RotationEffects
