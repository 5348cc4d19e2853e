#pragma once

#include "ads/crosspromo/CrosspromoConnection.h"
#include "engine/routines/Routine.h"

#include <memory>

namespace Engine {
class Component;
}

namespace Common::Managers {

// Reports a tap on the single icon: one "click" request, whose reply is not read.
class CrosspromoConnectionClick : public CrosspromoConnection {
public:
    using CrosspromoConnection::CrosspromoConnection;

    void Click(Engine::Component& routineProvider);

private:
    static Engine::Routine Run(std::shared_ptr<CrosspromoConnectionClick> self);
};

} // namespace Common::Managers
