#pragma once

namespace Common::Utils {

// The one way the game pauses and resumes: the global time scale, applied to the game clock and
// to the physics step together (a fixed step of scale x 0.02 s, 50 steps per game second). A
// scale of 0 stops game time and the fixed steps.
class TimeScaleHelper {
public:
    // The last scale set; 1 at start.
    static float value();
    static void SetValue(float scale);

    static constexpr float BaseFixedStep = 0.02f;
};

} // namespace Common::Utils
