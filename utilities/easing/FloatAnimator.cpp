/*
 * Drives a value along an easing curve, one step per frame. CreateNewAnimation makes the host
 * object and Init stores the settings; Update then passes the eased value for the current progress
 * to the setter and advances progress by the frame's share of the duration. Once progress has
 * reached 1, the next Update delivers the end value, calls onFinish and asks for the object's
 * removal.
 */
#include "utilities/easing/FloatAnimator.h"

#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "utilities/easing/Easing.h"
#include "utilities/extensions/DestroyUtil.h"

#include <algorithm>

namespace Common::Utils {

Engine::GameObject* FloatAnimator::CreateNewAnimation(std::function<void(float)> setter, float start,
                                                      float end, float speed, std::function<void()> onFinish,
                                                      bool useUnscaledTime, EaseType easeType) {
    Engine::GameObject* object = Engine::GameObject::Create("float_anim");
    object->AddComponent<FloatAnimator>()->Init(std::move(setter), start, end, speed, std::move(onFinish),
                                                useUnscaledTime, easeType);
    return object;
}

void FloatAnimator::Init(std::function<void(float)> setter_, float start_, float end_, float speed_,
                         std::function<void()> onFinish_, bool useUnscaledTime_, EaseType easeType_) {
    ended = false;
    progress = 0;
    setter = std::move(setter_);
    onFinish = std::move(onFinish_);
    start = start_;
    end = end_;
    speed = speed_;
    useUnscaledTime = useUnscaledTime_;
    easeType = easeType_;
}

float FloatAnimator::GetDeltaTime() const {
    return useUnscaledTime ? Engine::Time::unscaledDeltaTime() : Engine::Time::deltaTime();
}

void FloatAnimator::Update() {
    if (ended) {
        return;
    }
    if (progress >= 1) {
        ended = true;
        setter(end);
        // onFinish may be empty, but setter must not be: calling an empty std::function throws.
        if (onFinish) {
            onFinish();
        }
        DestroyUtil::DestroyIfNotNull(gameObject());
    }
    float deltaTime = GetDeltaTime();
    if (deltaTime < Engine::Mathf::Epsilon) {
        return; // no frame time (the game paused): neither a value nor progress
    }
    setter(Easing::Ease(easeType, start, end, std::clamp(progress, 0.0f, 1.0f)));
    // Advancing after the setter call makes the first delivered value the start; with speed 2, a
    // frame of 0.5 seconds adds 0.25.
    progress += deltaTime / speed;
}

} // namespace Common::Utils
