#pragma once

#include "engine/object/Component.h"

#include <memory>

class EventPropagator;

// Raises an event asset once, after a delay in game time, then removes itself (its object stays).
class WaitEventFasade : public Engine::Component {
public:
    // Raised when the wait is over (optional).
    std::shared_ptr<EventPropagator> WaitEvent;
    // Seconds of game time left.
    float _WaitTime = 0;

protected:
    void Update() override;
};
