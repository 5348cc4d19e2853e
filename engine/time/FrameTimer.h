#pragma once

#include "engine/time/Clock.h"

#include <cstdint>
#include <memory>

namespace Engine {

// The one owner of frame time. Each frame it reads the clock once: the real delta, that delta
// capped (a slow frame cannot spiral) and scaled as the game delta, and the game's share of it
// added to the fixed-step accumulator that the fixed steps then consume. Game time follows the
// time scale; unscaled time and real time since start ignore it. Inside a fixed step, game time
// and the delta read as the fixed-step clock and the fixed step.
//
// The fixed step is in game seconds. Changing the time scale does not change it by itself (code
// that wants the physics rate to follow the scale sets both); the unscaled fixed step, the real
// seconds between two fixed steps, follows both.
class FrameTimer {
public:
    FrameTimer(std::shared_ptr<Clock> clock, double fixedDeltaTime, double maximumDeltaTime);

    // Starts a frame from the clock.
    void BeginFrame();
    // Adds the frame's game time to the accumulator: the fixed steps of this frame follow, by the
    // step in force now. None run while the step or the time scale is 0.
    void AccumulateFixedTime();
    // Whether another fixed step is due; if so, enters it (the fixed-step clock one step further).
    bool EnterFixedStep();
    void LeaveFixedStep();

    Clock& clock() const { return *clock_; }
    double time() const { return inFixedStep_ ? fixedTime_ : time_; }
    double deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    double unscaledTime() const { return unscaledTime_; }
    double unscaledDeltaTime() const { return unscaledDeltaTime_; }
    // Read from the clock now, not at the frame's start.
    double realtimeSinceStartup() const { return clock_->Seconds() - startSeconds_; }
    double fixedTime() const { return fixedTime_; }
    double fixedDeltaTime() const { return fixedDeltaTime_; }
    double fixedUnscaledDeltaTime() const { return fixedUnscaledDeltaTime_; }
    // The fixed step the runtime was configured with, at a time scale of 1.
    double configuredFixedDeltaTime() const { return configuredFixedDeltaTime_; }
    double timeScale() const { return timeScale_; }
    double maximumDeltaTime() const { return maximumDeltaTime_; }
    int64_t frameCount() const { return frameCount_; }
    bool inFixedStep() const { return inFixedStep_; }

    // Negative scales count as 0.
    void SetTimeScale(double scale);
    // 0 or less: no fixed steps.
    void SetFixedDeltaTime(double seconds);
    void SetMaximumDeltaTime(double seconds) { maximumDeltaTime_ = seconds; }

private:
    void UpdateFixedUnscaledDeltaTime();

    std::shared_ptr<Clock> clock_;
    double startSeconds_ = 0, lastFrameSeconds_ = 0;
    double time_ = 0, deltaTime_ = 0, unscaledTime_ = 0, unscaledDeltaTime_ = 0;
    double fixedTime_ = 0, fixedDeltaTime_, fixedUnscaledDeltaTime_, configuredFixedDeltaTime_;
    double timeScale_ = 1, maximumDeltaTime_;
    double accumulator_ = 0, frameStep_ = 0;
    int64_t frameCount_ = 0;
    bool inFixedStep_ = false;
};

} // namespace Engine
