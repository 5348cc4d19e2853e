#pragma once

#include "core/events/payloads/Event.h"

namespace Events {

// Base of the multiplayer notifications and requests.
class MultiEvent : public Event {
    ENGINE_TYPE(MultiEvent, Event)
protected:
    MultiEvent() = default;
};

// Base of the requests to the active multiplayer transport.
class MultiAsk : public MultiEvent {
    ENGINE_TYPE(MultiAsk, MultiEvent)
protected:
    MultiAsk() = default;
};

// Base of transport answers; nothing derives from it yet.
class MultiResponse : public MultiEvent {
    ENGINE_TYPE(MultiResponse, MultiEvent)
protected:
    MultiResponse() = default;
};

} // namespace Events
