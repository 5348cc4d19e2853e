#pragma once

#include <chrono>
#include <cstdint>

namespace Engine {

// Frame time of the running runtime, read from (and set on) its FrameTimer. "Game" time is
// scaled by timeScale; "unscaled" and "realtime" ignore it. Inside FixedUpdate, deltaTime and
// time read as the fixed step and the fixed-step clock.
class Time {
public:
    static float time();
    static double timeAsDouble();
    static float deltaTime();
    static float unscaledTime();
    static float unscaledDeltaTime();
    // Seconds of the real clock since the runtime started, read now (not at the frame's start).
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    static float fixedTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    // Real seconds between two fixed steps: the fixed step over the time scale.
    static float fixedUnscaledDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    // Longest scaled frame delta (the rest of a slow frame is dropped); 1/3 s by default.
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    static int64_t frameCount();
    static bool inFixedTimeStep();

    // The device's clocks.
    static std::chrono::system_clock::time_point UtcNow();
    // Local wall time as a calendar value, in the run's time zone (RuntimeConfig::timeZone).
    static std::tm LocalNow();
    // A moment as local calendar time in the run's time zone.
    static std::tm ToLocal(std::chrono::system_clock::time_point moment);
};

} // namespace Engine
