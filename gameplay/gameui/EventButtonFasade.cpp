/*
 * Links a button to event assets. A finger going down on the hold button raises the pressed event
 * and starts a routine that raises the pressing event for as long as the hold lasts; a plain
 * button's click only raises the pressed event. The component also listens to the pressed event
 * itself, so a raise from elsewhere restarts the routine too. Listeners added in Awake are removed
 * in OnDestroy.
 */
#include "gameplay/gameui/EventButtonFasade.h"

#include "core/events/UniversalEventsMagistral.h"
#include "core/events/values/EventPropagator.h"
#include "core/events/values/FloatValue.h"
#include "engine/ui/Button.h"
#include "gameplay/gameui/SimpleRepeatButton.h"

namespace {

Engine::Callback<void(int32_t)> FingerDownListener(EventButtonFasade* fasade) {
    // The cast picks the int32_t overload, as the method name alone is ambiguous. Awake and
    // OnDestroy both build the callback here, so they pass the same target and method.
    return Engine::Callback<void(int32_t)>::Bind(
        fasade, static_cast<void (EventButtonFasade::*)(int32_t)>(&EventButtonFasade::StartPressingWait));
}

Engine::Callback<void(const UEM::EventObjectPtr&)> PressedListener(EventButtonFasade* fasade) {
    return Engine::Callback<void(const UEM::EventObjectPtr&)>::Bind(
        fasade, static_cast<void (EventButtonFasade::*)(const UEM::EventObjectPtr&)>(
                    &EventButtonFasade::StartPressingWait));
}

} // namespace

void EventButtonFasade::Awake() {
    if (Common::GameUI::SimpleRepeatButton* button = RepeatButton.Get()) {
        button->onFingerDown.Connect(FingerDownListener(this));
        if (PressedEvent) {
            UEM::UniversalEventsMagistral::Instance().RegisterForEvent(PressedListener(this), *PressedEvent);
        }
    } else if (Engine::Button* button = UIButton.Get()) {
        button->onClick.AddListener(Engine::Callback<void()>::Bind(this, &EventButtonFasade::RaisePressed));
    }
}

void EventButtonFasade::OnDestroy() {
    if (Common::GameUI::SimpleRepeatButton* button = RepeatButton.Get()) {
        button->onFingerDown.Disconnect(FingerDownListener(this));
    }
    // The event hub may be gone before this component, so it is asked for only while it exists.
    if (PressedEvent && UEM::UniversalEventsMagistral::Exist()) {
        UEM::UniversalEventsMagistral::Instance().UnregisterForEvent(PressedListener(this), *PressedEvent);
    }
    // The click listener goes too, so a button outliving this component never calls into it.
    if (Engine::Button* button = UIButton.Get()) {
        button->onClick.RemoveListener(
            Engine::Callback<void()>::Bind(this, &EventButtonFasade::RaisePressed));
    }
}

void EventButtonFasade::RaisePressed() {
    if (PressedEvent) {
        PressedEvent->RaiseEvent(nullptr);
    }
}

void EventButtonFasade::StartPressingWait(int32_t /*fingerId*/) {
    RaisePressed();
    RestartPressing();
}

void EventButtonFasade::StartPressingWait(const UEM::EventObjectPtr& /*argument*/) {
    RestartPressing();
}

void EventButtonFasade::RestartPressing() {
    // Stopping the earlier routine keeps a single loop alive; two of them would raise
    // PressingEvent twice per interval.
    if (PressingRoutine) {
        StopRoutine(PressingRoutine);
    }
    PressingRoutine = StartRoutine(PressingCheck());
}

Engine::Routine EventButtonFasade::PressingCheck() {
    const bool hasInterval = RepeatTime != nullptr;
    // Read once per routine, so a changed RepeatTime takes effect from the next restart.
    const float interval = hasInterval ? RepeatTime->Value() : 0.0f;
    auto held = [this] {
        const Common::GameUI::SimpleRepeatButton* button = RepeatButton.Get();
        return button && button->pressed();
    };
    while (held()) {
        if (hasInterval) {
            co_await Engine::WaitForSeconds(interval);
        } else {
            co_await Engine::NextFrame();
        }
        // The button may have been released during the wait. With an interval of 0.5 and a release
        // after 0.7 seconds, one raise comes at about 0.5 and none at 1.0.
        if (held() && PressingEvent) {
            PressingEvent->RaiseEvent(nullptr);
        }
    }
}
