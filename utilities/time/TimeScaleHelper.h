#pragma once

namespace Common::Utils {

// The one way the game pauses and resumes: the global time scale, applied to the game clock and
// to the physics step together (a fixed step of scale x the runtime's configured step, 0.02 s by
// default: 50 steps per game second at scale 1, and the same number of steps per real second at
// every other scale). A scale of 0 stops game time and the fixed steps. Both live in the
// runtime's frame timer; this keeps no copy of its own.
class TimeScaleHelper {
public:
    // The time scale in force; 1 at start. A negative scale set reads back as 0.
    static float value();
    static void SetValue(float scale);
};

} // namespace Common::Utils
