#pragma once

#include "core/events/values/FloatValue.h"
#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"

#include <memory>

namespace Engine {
class Animator;
}

namespace Gameplay {

class GameplayMessagesDisplay;

// The match time's hurry-up warning: once per activation, when the seconds left reach 30, it
// shows the "hurry" message, makes the time pulse and plays "hurryUp".
class TimeDisplay : public Engine::Component {
public:
    static constexpr float HurryUpSeconds = 30;

    // The match timer's seconds left.
    std::shared_ptr<FloatValue> Time;
    Engine::Ref<Engine::Animator> timeAnimator;
    Engine::Ref<GameplayMessagesDisplay> gameplayMessagesDisplay;
    bool triggered = false;

    void TimeChanged(float oldValue, ValuePrimitive<float>& time);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ValuePrimitive<float>::ChangeCallback Handler();
};

} // namespace Gameplay
