#pragma once

#include "engine/object/Component.h"
#include "engine/routines/Routine.h"

namespace Utils {

// Makes the scene it belongs to the active scene (the one that receives new objects) once that
// scene is fully loaded, then removes itself.
class SceneActivator : public Engine::Component {
protected:
    void Awake() override;

private:
    Engine::Routine ActivateWhenLoaded();
};

} // namespace Utils
