#pragma once

#include "core/managers/SceneSingleton.h"

#include <memory>

namespace Engine {
class Prefab;
}

namespace Common::Gameplay {

// Where tutorials with useDefaultInfoPanel take their info-panel template from. This game sets no
// default panel: GetDefaultPanel answers none, and such tutorials show no panel unless they set
// their own template.
class GenericTutorialDefaultPanelHandler : public SceneSingleton<GenericTutorialDefaultPanelHandler> {
public:
    virtual std::shared_ptr<Engine::Prefab> GetDefaultPanel() { return nullptr; }
};

} // namespace Common::Gameplay
