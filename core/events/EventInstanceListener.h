#pragma once

#include "core/events/EventListener.h"

#include <memory>

namespace UEM {

// A subscription bound to one payload object: hears only raises whose payload is that very object.
class EventInstanceListener : public EventListener {
public:
    EventInstanceListener(uint32_t lifetime, uint32_t eventsLifetime, EventCallback action,
                          const EventObjectPtr& eventInstance)
        : EventListener(lifetime, eventsLifetime, std::move(action)), EventInstance(eventInstance) {}

    // Held weakly: a freed payload is never matched, not even by a new object at its address.
    std::weak_ptr<const Engine::Object> EventInstance;

    bool IsBoundTo(const Engine::Object* object) const {
        auto bound = EventInstance.lock();
        return bound && bound.get() == object;
    }

    bool CanBeSimpleDeleted() const override { return false; }
    void TryCall(const EventContext& context) const override;
};

} // namespace UEM
