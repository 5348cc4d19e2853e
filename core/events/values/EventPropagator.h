#pragma once

#include "core/events/EventContext.h"
#include "core/events/UniversalEventsMagistral.h"
#include "core/events/values/CallbackList.h"
#include "engine/object/Type.h"
#include "engine/resources/Asset.h"

#include <string>

// A shared event asset: raising it calls its subscribers with the argument and leaves a trace in
// the bus history with the asset's lifetime (Scene unless its data says otherwise).
class EventPropagator : public Engine::Asset {
    ENGINE_TYPE(EventPropagator, Engine::Asset)
public:
    explicit EventPropagator(std::string name = {}) : Engine::Asset(std::move(name)) {}

    // Calls every subscriber with `argument` (may be null) in subscription order, then records the
    // raise in the bus history.
    void RaiseEvent(const UEM::EventObjectPtr& argument = nullptr);

    CallbackList<const UEM::EventObjectPtr&> OnEvent;
    UEM::UniversalEventsMagistral::EventLifeTime EventLifeTime =
        UEM::UniversalEventsMagistral::EventLifeTime::Scene;
};
