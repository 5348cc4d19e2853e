#pragma once

#include "core/events/EventContext.h"
#include "engine/object/Component.h"
#include "engine/routines/Routine.h"

#include <cstdint>
#include <memory>

namespace Engine {
class Button;
}
namespace Common::GameUI {
class SimpleRepeatButton;
}
class EventPropagator;
class FloatValue;

// Turns a button press into a raise of an event asset and, on a hold button, keeps raising a
// second event asset once per interval while the button stays pressed.
class EventButtonFasade : public Engine::Component {
public:
    // A plain clickable button; used only without RepeatButton.
    Engine::Ref<Engine::Button> UIButton;
    // Raised on press.
    std::shared_ptr<EventPropagator> PressedEvent;
    // The hold button whose finger-down is a press and whose pressed state keeps the repeats going.
    Engine::Ref<Common::GameUI::SimpleRepeatButton> RepeatButton;
    // Raised once per interval while RepeatButton is held.
    std::shared_ptr<EventPropagator> PressingEvent;
    // The interval in seconds of game time; without it, one frame.
    std::shared_ptr<FloatValue> RepeatTime;
    // The running pressing routine, if any.
    Engine::RoutineHandle PressingRoutine;

    // The repeat button's finger-down listener: raises PressedEvent and restarts the repeats.
    void StartPressingWait(int32_t fingerId);
    // PressedEvent's listener: restarts the repeats (the argument is ignored).
    void StartPressingWait(const UEM::EventObjectPtr& argument);
    // The repeats: while the button stays pressed, waits one interval and raises PressingEvent.
    Engine::Routine PressingCheck();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RaisePressed();
    void RestartPressing();
};
