#pragma once

#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"
#include "engine/transform/Transform.h"

namespace Common::Behaviours {

// Turns its object's forward axis towards the main camera, keeping the world angles of the fixed
// axes: once per physics step, or in real-time mode at most every 0.02 s of real time.
class RotateTowardsCamera : public Engine::Component {
public:
    bool realtime = true;
    bool fixRotationX = false;
    bool fixRotationY = false;
    bool fixRotationZ = false;

    void Check();

protected:
    void Awake() override;
    void FixedUpdate() override;
    void Update() override;

private:
    Engine::Ref<Engine::Transform> mainCameraTransform;
    float nextCheckTime = 0;
};

} // namespace Common::Behaviours
