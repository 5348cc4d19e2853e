#pragma once

#include <string>

namespace Engine {

// Where an animator is in its current state.
struct AnimatorStateInfo {
    std::string name;
    // Time in the state divided by the clip's length: 2.25 is a quarter into the third loop.
    float normalizedTime = 0;
    // Length of the state's clip in seconds (0 without a clip).
    float length = 0;
    float speed = 1;
    // The value of the state's speed parameter (1 without one).
    float speedMultiplier = 1;
    bool loop = false;

    bool IsName(const std::string& stateName) const { return name == stateName; }
};

} // namespace Engine
