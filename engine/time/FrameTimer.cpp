/*
 * Derives real, game and fixed-step time from one clock reading per frame. The order is
 * BeginFrame, AccumulateFixedTime, then EnterFixedStep until it returns false, with LeaveFixedStep
 * after each step entered. Game time too short for a whole step stays in the accumulator for later
 * frames.
 */
#include "engine/time/FrameTimer.h"

#include <algorithm>

namespace Engine {

namespace {
// Sums of many float steps land a hair below a whole step; such a remainder still counts as one.
constexpr double StepSlack = 1e-9;
} // namespace

FrameTimer::FrameTimer(std::shared_ptr<Clock> clock, double fixedDeltaTime, double maximumDeltaTime)
    : clock_(std::move(clock)), fixedDeltaTime_(fixedDeltaTime), fixedUnscaledDeltaTime_(fixedDeltaTime),
      configuredFixedDeltaTime_(fixedDeltaTime), maximumDeltaTime_(maximumDeltaTime) {
    startSeconds_ = lastFrameSeconds_ = clock_->Seconds();
}

void FrameTimer::BeginFrame() {
    double now = clock_->Seconds();
    // A clock that reads earlier than last time gives a delta of 0, so time does not run
    // backwards.
    double unscaled = std::max(0.0, now - lastFrameSeconds_);
    lastFrameSeconds_ = now;
    ++frameCount_;
    unscaledDeltaTime_ = unscaled;
    unscaledTime_ += unscaled;
    // The cap applies before the scale: a 0.5 s frame with a cap of 0.25 and a scale of 2 gives
    // 0.5 game seconds.
    deltaTime_ = std::min(unscaled, maximumDeltaTime_) * timeScale_;
    time_ += deltaTime_;
}

void FrameTimer::AccumulateFixedTime() {
    // Fixed here for the whole frame, so a step length or time scale changed inside a fixed step
    // does not alter the steps still due.
    frameStep_ = fixedDeltaTime_ > 0 && timeScale_ > 0 ? fixedDeltaTime_ : 0;
    if (frameStep_ > 0) {
        accumulator_ += deltaTime_;
    }
}

bool FrameTimer::EnterFixedStep() {
    if (frameStep_ <= 0 || accumulator_ + StepSlack < frameStep_) {
        return false;
    }
    // With 0.05 accumulated and a step of 0.02, two steps run and 0.01 remains. The slack may
    // leave the remainder a hair below 0.
    accumulator_ -= frameStep_;
    fixedTime_ += frameStep_;
    inFixedStep_ = true;
    return true;
}

void FrameTimer::LeaveFixedStep() {
    inFixedStep_ = false;
}

void FrameTimer::SetTimeScale(double scale) {
    timeScale_ = std::max(0.0, scale);
    UpdateFixedUnscaledDeltaTime();
}

void FrameTimer::SetFixedDeltaTime(double seconds) {
    fixedDeltaTime_ = seconds;
    UpdateFixedUnscaledDeltaTime();
}

void FrameTimer::UpdateFixedUnscaledDeltaTime() {
    // While paused no fixed step runs; the last real interval stands.
    if (timeScale_ > 0) {
        // A step of 0.02 at a scale of 0.5 comes every 0.04 real seconds. The check above also
        // keeps out a division by zero.
        fixedUnscaledDeltaTime_ = fixedDeltaTime_ / timeScale_;
    }
}

} // namespace Engine
