/*
 * Passes a raise on only while the bound object lives and is its payload.
 */
#include "core/events/EventInstanceListener.h"

namespace UEM {

void EventInstanceListener::TryCall(const EventContext& context) const {
    if (CheckEventLifetime(context) && Action && IsBoundTo(context.EventObject().get())) {
        Action(context);
    }
}

} // namespace UEM
