#include "ui/widgets/CountDownTextAndEvent.h"

#include "core/events/values/EventPropagator.h"
#include "engine/ui/Text.h"

#include <string>

namespace Common::GameUI {

void CountDownTextAndEvent::OnEnable() {
    // A count of an earlier enabling that is still waiting would run beside the new one.
    StopRoutine(counting);
    counting = StartRoutine(Count());
}

Engine::Routine CountDownTextAndEvent::Count() {
    current_ = CountFrom;
    Show();
    while (current_ > 0) {
        co_await Engine::WaitForSeconds(1);
        --current_;
        Show();
    }
    if (OnCountedEvent) {
        OnCountedEvent->RaiseEvent();
    }
}

void CountDownTextAndEvent::Show() const {
    if (Engine::Text* text = CountdownText.Get()) {
        text->text = std::to_string(current_);
    }
}

} // namespace Common::GameUI
