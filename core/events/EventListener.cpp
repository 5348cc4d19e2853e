/*
 * Filters a raise by its lifetime bits before the callback runs, and compares listeners by
 * callback.
 */
#include "core/events/EventListener.h"

#include <typeinfo>

namespace UEM {

bool EventListener::Equals(const Engine::Object* other) const {
    auto* listener = dynamic_cast<const EventListener*>(other);
    // The typeid test keeps a plain listener from equalling an instance listener.
    return listener && typeid(*listener) == typeid(*this) && Action == listener->Action;
}

int EventListener::GetHashCode() const {
    return Action ? static_cast<int>(Action.Hash()) : -1;
}

void EventListener::TryCall(const EventContext& context) const {
    if (CheckEventLifetime(context) && Action) {
        Action(context);
    }
}

} // namespace UEM
