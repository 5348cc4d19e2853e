/*
 * Follows an anchor and turns view input into yaw and pitch, from which each motor is placed.
 * LateUpdate moves the rig, reads the input, then passes the motors one shared view with any shake
 * added. The rig itself turns only by yaw.
 */
#include "gameplay/camera/CameraRig.h"

#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"
#include "gameplay/camera/CameraMotor.h"
#include "gameplay/controls/CameraInputSource.h"

namespace {
struct LiveRig {
    Engine::Ref<CameraRig> rig;
};
LiveRig& Live() {
    return Engine::Runtime::Current().Local<LiveRig>();
}
} // namespace

CameraRig* CameraRig::Instance() {
    return Live().rig.Get();
}

void CameraRig::Awake() {
    Live().rig = this;
}

void CameraRig::OnDestroy() {
    // An older rig destroyed after a newer one has registered must not clear the newer one.
    if (Live().rig.Get() == this) {
        Live().rig = nullptr;
    }
}

void CameraRig::ApplyDefaultPreset() {
    preset = defaultPreset;
    // The new preset may have narrower limits, and the pitch must fit them even if no input
    // arrives.
    pitch = Engine::Mathf::Clamp(pitch, preset.minPitch, preset.maxPitch);
}

std::vector<CameraMotor*> CameraRig::motors() const {
    return gameObject()->GetComponentsInChildren<CameraMotor>(false);
}

void CameraRig::Shake(float range, float duration) {
    shakeRange_ = range;
    shakeDuration_ = duration;
    shakeStart_ = Engine::Time::time();
}

Engine::Quaternion CameraRig::ShakeOffset() const {
    if (shakeDuration_ <= 0) {
        return Engine::Quaternion::identity();
    }
    // Fades linearly: a range of 2 over 4 seconds is down to 1.5 degrees after 1 second.
    float left = 1 - Engine::Mathf::Clamp01((Engine::Time::time() - shakeStart_) / shakeDuration_);
    if (left <= 0) {
        return Engine::Quaternion::identity();
    }
    float range = shakeRange_ * left;
    return Engine::Quaternion::Euler(Engine::Random::Range(-range, range),
                                     Engine::Random::Range(-range, range), 0);
}

void CameraRig::LateUpdate() {
    if (Engine::Transform* target = anchor.Get()) {
        // The rig moves before its motors, since they sit in its hierarchy and a later move would
        // carry them along.
        transform().SetPosition(target->position());
    }
    CameraInputSource* input = GetComponentInChildren<CameraInputSource>();
    if (input != nullptr && input->enabled) {
        yaw += input->ViewX();
        pitch = Engine::Mathf::Clamp(pitch - input->ViewY(), preset.minPitch, preset.maxPitch);
    }
    transform().SetRotation(Engine::Quaternion::Euler(0, yaw, 0));
    // The shake goes only into this frame's view, never into `yaw` or `pitch`, so the aim does not
    // drift.
    Engine::Quaternion view = Engine::Quaternion::Euler(pitch, yaw, 0) * ShakeOffset();
    for (CameraMotor* motor : motors()) {
        motor->Follow(preset, view);
    }
}
