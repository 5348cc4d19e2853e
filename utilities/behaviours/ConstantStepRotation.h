#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

namespace Common::Behaviours {

// Turns its object in discrete steps: every `stepDuration` seconds (at most once a frame) by
// rotationDirection * stepAngleOffset degrees about its own axes.
class ConstantStepRotation : public Engine::Component {
public:
    bool realtime = false;
    float stepDuration = 0.1f;
    float stepAngleOffset = 45;
    Engine::Vector3 rotationDirection{0, 0, 1};

    float nextCheck = 0;

    // Call after changing the settings: keeps each component of rotationDirection in [-1, 1].
    void OnValidate();
    void Check(float currentTime);

protected:
    void Update() override;
};

} // namespace Common::Behaviours
