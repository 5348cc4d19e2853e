#pragma once

#include "engine/math/Quaternion.h"
#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"
#include "engine/transform/Transform.h"
#include "gameplay/camera/CameraPreset.h"

#include <vector>

class CameraMotor;

// The camera rig: after all per-frame updates it follows its anchor, turns its view by the look
// input of the CameraInputSource on its object or below it (when that source is switched on),
// turns its own object to the view's heading (the yaw alone, which the player's steering
// follows), adds a fading shake and places each of its camera motors. The live rig is reachable through
// Instance().
class CameraRig : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> anchor;
    CameraPreset defaultPreset;
    // The preset in use.
    CameraPreset preset;
    // View angles in degrees.
    float yaw = 0;
    float pitch = 10;

    // The rig made last that still lives, or null.
    static CameraRig* Instance();

    void ApplyDefaultPreset();
    // The rig's camera motors in hierarchy order (this object first, then depth first).
    std::vector<CameraMotor*> motors() const;
    // Shakes the view by up to `range` degrees on each axis, fading to nothing over `duration`
    // game seconds. A new shake replaces the running one.
    void Shake(float range, float duration);
    // The shake's view offset at this moment (identity once it has faded).
    Engine::Quaternion ShakeOffset() const;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    float shakeRange_ = 0;
    float shakeDuration_ = 0;
    float shakeStart_ = 0;
};
