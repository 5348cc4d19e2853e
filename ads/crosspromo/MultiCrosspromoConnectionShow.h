#pragma once

#include "ads/crosspromo/MultiCrosspromoConnection.h"
#include "engine/routines/Routine.h"

#include <cstdint>
#include <memory>

namespace Engine {
class Component;
}

namespace Common::Managers {

// Reports that the icon of banner `bannerId` is shown: one "show" request, whose reply is not read.
class MultiCrosspromoConnectionShow : public MultiCrosspromoConnection {
public:
    using MultiCrosspromoConnection::MultiCrosspromoConnection;

    int64_t bannerId = 0;

    void Show(Engine::Component& routineProvider);

private:
    static Engine::Routine Run(std::shared_ptr<MultiCrosspromoConnectionShow> self);
};

} // namespace Common::Managers
