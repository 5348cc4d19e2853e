/*
 * Caches the main camera's transform at creation and turns towards it from one of two callbacks,
 * chosen by realtime. If there was no main camera then, or it has since gone, the rotation is left
 * alone.
 */
#include "utilities/behaviours/RotateTowardsCamera.h"

#include "engine/render/Camera.h"
#include "engine/time/Time.h"

namespace Common::Behaviours {

namespace {
constexpr float RealtimeCheckInterval = 0.02f;
}

void RotateTowardsCamera::Awake() {
    if (Engine::Camera* camera = Engine::Camera::main()) {
        mainCameraTransform = &camera->transform();
    }
}

void RotateTowardsCamera::FixedUpdate() {
    if (!realtime) {
        Check();
    }
}

void RotateTowardsCamera::Update() {
    float now = Engine::Time::realtimeSinceStartup();
    if (realtime && now > nextCheckTime) {
        nextCheckTime = now + RealtimeCheckInterval;
        Check();
    }
}

void RotateTowardsCamera::Check() {
    Engine::Transform* camera = mainCameraTransform.Get();
    if (!camera) {
        return;
    }
    // LookAt overwrites the whole rotation, so the old angles are read first. With X fixed, (10,
    // 20, 0) before and (30, 90, 0) after give (10, 90, 0).
    Engine::Vector3 before = transform().eulerAngles();
    transform().LookAt(camera->position(), Engine::Vector3::up());
    Engine::Vector3 after = transform().eulerAngles();
    transform().SetEulerAngles({fixRotationX ? before.x : after.x, fixRotationY ? before.y : after.y,
                                fixRotationZ ? before.z : after.z});
}

} // namespace Common::Behaviours
