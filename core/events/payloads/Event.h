#pragma once

#include "engine/object/Object.h"
#include "engine/object/Type.h"

namespace Events {

// Base of every bus payload; a listener of Event hears every payload. Each payload class
// declares its direct base with ENGINE_TYPE so the bus can deliver along the chain.
class Event : public Engine::Object {
    ENGINE_TYPE(Event, Engine::Object)
protected:
    Event() = default;
};

} // namespace Events
