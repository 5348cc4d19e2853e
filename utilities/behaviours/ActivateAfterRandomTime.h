#pragma once

#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"
#include "engine/object/GameObject.h"
#include "engine/routines/Routine.h"

#include <vector>

// Each time it becomes active: deactivates each listed object and activates it again after its own
// random delay between min and max seconds of real time.
class ActivateAfterRandomTime : public Engine::Component {
public:
    float min = 0;
    float max = 0;
    std::vector<Engine::Ref<Engine::GameObject>> objectsToActivate;

protected:
    void OnEnable() override;

private:
    Engine::Routine ActivateAfter(Engine::Ref<Engine::GameObject> target, float delay);
};
