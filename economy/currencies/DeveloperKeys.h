#pragma once

#include "engine/input/KeyCode.h"

namespace Gameplay {

// The currencies' cheat keys, which work only while developer mode is on (it is off at every
// launch, so a player's game never reacts to them).
class DeveloperKeys {
public:
    // The key went down this frame and developer mode is on.
    static bool Pressed(Engine::KeyCode key);
};

} // namespace Gameplay
