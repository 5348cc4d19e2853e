#pragma once

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "utilities/easing/EaseType.h"

#include <functional>

namespace Common::Utils {

// Runs one ease over time on an object of its own and hands each frame's value to a setter; once
// the end value is delivered it calls onFinish and removes its object. Removing the object first
// stops the animation.
class FloatAnimator : public Engine::Component {
public:
    bool ended = false;
    float progress = 0;
    std::function<void(float)> setter;
    std::function<void()> onFinish;
    float start = 0;
    float end = 0;
    float speed = 0; // the duration in seconds
    bool useUnscaledTime = false;
    EaseType easeType = EaseType::Lerp;

    // A new object named "float_anim" with an animator set up from the arguments.
    static Engine::GameObject* CreateNewAnimation(std::function<void(float)> setter, float start, float end,
                                                  float speed, std::function<void()> onFinish,
                                                  bool useUnscaledTime, EaseType easeType);
    void Init(std::function<void(float)> setter, float start, float end, float speed,
              std::function<void()> onFinish, bool useUnscaledTime, EaseType easeType);
    // The real frame time with useUnscaledTime, else the game frame time.
    float GetDeltaTime() const;

protected:
    void Update() override;
};

} // namespace Common::Utils
