#pragma once

#include "engine/object/Object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>

namespace UEM {

// A bus payload: shared by the raiser, every listener and the histories, read-only once raised.
using EventObjectPtr = std::shared_ptr<const Engine::Object>;

// What a bus listener receives and what the histories keep: the payload, the raiser, the game time
// of the raise, the payload type named by the raise and the raise's event-lifetime bits.
class EventContext {
public:
    EventContext(EventObjectPtr eventObject, const Engine::Object* sender, float timestamp,
                 const Engine::Type& type, uint32_t lifetime);

    const EventObjectPtr& EventObject() const { return eventObject_; }
    // The raiser; null when none was given or, for scene objects and assets, once it has been freed
    // (history entries outlive their raisers).
    const Engine::Object* Sender() const;
    float Timestamp() const { return timestamp_; }
    const Engine::Type& Type() const { return *type_; }
    uint32_t Lifetime() const { return lifetime_; }

    // The payload as T: null without a payload; std::bad_cast when the payload is not a T.
    template <class T> std::shared_ptr<const T> Translate() const;

    std::string ToString() const;

private:
    EventObjectPtr eventObject_;
    const Engine::Object* sender_;
    std::shared_ptr<const bool> senderAlive_;
    float timestamp_;
    const Engine::Type* type_;
    uint32_t lifetime_;
};

template <class T> std::shared_ptr<const T> EventContext::Translate() const {
    if (!eventObject_) {
        return nullptr;
    }
    auto translated = std::dynamic_pointer_cast<const T>(eventObject_);
    if (!translated) {
        throw std::bad_cast();
    }
    return translated;
}

} // namespace UEM
