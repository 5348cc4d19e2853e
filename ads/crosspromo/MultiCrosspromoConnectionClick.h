#pragma once

#include "ads/crosspromo/MultiCrosspromoConnection.h"
#include "engine/routines/Routine.h"

#include <cstdint>
#include <memory>

namespace Engine {
class Component;
}

namespace Common::Managers {

// Reports a tap on one of the icons: one "click" request with the banner the controller last saw
// tapped, whose reply is not read.
class MultiCrosspromoConnectionClick : public MultiCrosspromoConnection {
public:
    using MultiCrosspromoConnection::MultiCrosspromoConnection;

    void Click(Engine::Component& routineProvider, int64_t clickedBannerId);

private:
    static Engine::Routine Run(std::shared_ptr<MultiCrosspromoConnectionClick> self, int64_t bannerId);
};

} // namespace Common::Managers
