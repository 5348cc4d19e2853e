#pragma once

#include "engine/input/Touch.h"
#include "engine/math/Vector3.h"

// One sample of a touch: its phase and its position.
namespace Gameplay {

struct CurrentInputInfo {
    Engine::TouchPhase phase = Engine::TouchPhase::Began;
    Engine::Vector3 position;

    // The finger is on the screen (began, moved or resting).
    bool TouchDetected() const {
        return phase == Engine::TouchPhase::Began || phase == Engine::TouchPhase::Moved ||
               phase == Engine::TouchPhase::Stationary;
    }
};

} // namespace Gameplay

namespace Common::Gameplay {

struct CurrentInputInfo {
    Engine::TouchPhase phase = Engine::TouchPhase::Began;
    Engine::Vector3 position;

    bool TouchDetected() const {
        return phase == Engine::TouchPhase::Began || phase == Engine::TouchPhase::Moved ||
               phase == Engine::TouchPhase::Stationary;
    }
};

} // namespace Common::Gameplay
