#pragma once

#include "ads/crosspromo/CrosspromoCallbacks.h"
#include "engine/math/Vector2.h"
#include "engine/object/EngineObject.h"

#include <string>

namespace Engine {
class Canvas;
}

namespace Common::Managers {

// Where and how one icon is shown, kept when a campaign replaces another on it.
struct RunningCrosspromoInstanceConfig {
    Engine::Ref<Engine::Canvas> canvas;
    // Fractions of the screen's width and height.
    Engine::Vector2 percentPosOnScreen;
    bool xButtonEnabled = false;
    std::string headerText;
    CrosspromoShowCallback showCallback;
    CrosspromoClickCallback clickCallback;
    int animatorIndex = 0;
};

} // namespace Common::Managers
