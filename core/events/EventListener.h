#pragma once

#include "core/events/EventContext.h"
#include "engine/callback/Callback.h"
#include "engine/object/Object.h"

#include <cstdint>

namespace UEM {

using EventCallback = Engine::Callback<void(const EventContext&)>;

// A plain bus subscription: hears raises of its payload type whose lifetime shares a bit with its
// mask.
class EventListener : public Engine::Object {
public:
    EventListener(uint32_t lifetime, uint32_t eventsLifetime, EventCallback action)
        : Lifetime(lifetime), EventsLifetime(eventsLifetime), Action(std::move(action)) {}

    // Listener lifetime bits; only the Scene bit is ever tested.
    uint32_t Lifetime;
    // Mask of the event lifetimes this listener hears.
    uint32_t EventsLifetime;
    EventCallback Action;

    // True for another listener of the same concrete kind with an equal callback.
    virtual bool Equals(const Engine::Object* other) const;
    // The callback's hash, -1 without a callback.
    virtual int GetHashCode() const;
    // Whether unregistering by callback alone removes this listener.
    virtual bool CanBeSimpleDeleted() const { return true; }
    virtual void TryCall(const EventContext& context) const;

    bool CheckEventLifetime(const EventContext& context) const {
        return (EventsLifetime & context.Lifetime()) != 0;
    }
    // False for null; otherwise whether the callbacks are equal.
    bool IsEqual(const EventListener* other) const { return other && Action == other->Action; }
    bool operator==(const EventListener& other) const { return IsEqual(&other); }
};

} // namespace UEM
