/*
 * Keeps the details of one raised event and renders them as a line of text. The constructor stores
 * the raiser as a plain pointer, along with its life token when it has one, and Sender checks that
 * token before giving the pointer out. ToString goes through Sender too, so it writes "null" for a
 * raiser known to be gone.
 */
#include "core/events/EventContext.h"

#include "core/events/UniversalEventsMagistral.h"
#include "engine/object/EngineObject.h"

#include <sstream>

namespace UEM {

namespace {

std::string LifetimeText(uint32_t lifetime) {
    using LifeTime = UniversalEventsMagistral::EventLifeTime;
    switch (static_cast<LifeTime>(lifetime)) {
    case LifeTime::OneTime:
        return "OneTime";
    case LifeTime::Scene:
        return "Scene";
    case LifeTime::Game:
        return "Game";
    case LifeTime::All:
        return "All";
    }
    // Reached by a value that equals none of the named ones; it is shown as a number.
    return std::to_string(lifetime);
}

std::string ObjectText(const Engine::Object* object) {
    if (!object) {
        return "null";
    }
    if (auto* named = dynamic_cast<const Engine::EngineObject*>(object)) {
        return named->GetName() + " (" + object->GetType().FullName() + ")";
    }
    return object->GetType().FullName();
}

} // namespace

EventContext::EventContext(EventObjectPtr eventObject, const Engine::Object* sender, float timestamp,
                           const Engine::Type& type, uint32_t lifetime)
    : eventObject_(std::move(eventObject)), sender_(sender), timestamp_(timestamp), type_(&type),
      lifetime_(lifetime) {
    // The token must be fetched now, while the sender is alive, as a freed object can no longer be
    // asked for it.
    if (auto* engineObject = dynamic_cast<const Engine::EngineObject*>(sender)) {
        senderAlive_ = engineObject->LifeToken();
    }
}

const Engine::Object* EventContext::Sender() const {
    // Without a token the pointer is given out as it was stored.
    if (senderAlive_ && !*senderAlive_) {
        return nullptr;
    }
    return sender_;
}

std::string EventContext::ToString() const {
    std::ostringstream text;
    text << "At " << timestamp_ << " " << ObjectText(Sender()) << " send " << ObjectText(eventObject_.get())
         << " of type " << type_->FullName() << " with " << LifetimeText(lifetime_) << " lifetime";
    return text.str();
}

} // namespace UEM
