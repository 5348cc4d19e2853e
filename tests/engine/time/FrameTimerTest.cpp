#include "engine/time/FrameTimer.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using Engine::FrameTimer;

struct Timed {
    std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
    FrameTimer timer{clock, 0.02, 1.0 / 3.0};

    // One frame of `seconds`: answers how many fixed steps it ran.
    int Frame(double seconds) {
        clock->Advance(seconds);
        timer.BeginFrame();
        timer.AccumulateFixedTime();
        int steps = 0;
        while (timer.EnterFixedStep()) {
            ++steps;
            timer.LeaveFixedStep();
        }
        return steps;
    }
};

TEST(FrameTimerTest, TheAccumulatorCarriesRemaindersAndTheFixedStepReadsInside) {
    Timed t;
    EXPECT_EQ(t.Frame(0.015), 0);
    EXPECT_EQ(t.Frame(0.015), 1); // 0.03: one step, 0.01 carried
    EXPECT_EQ(t.Frame(0.03), 2);
    t.clock->Advance(0.025);
    t.timer.BeginFrame();
    t.timer.AccumulateFixedTime();
    ASSERT_TRUE(t.timer.EnterFixedStep());
    EXPECT_DOUBLE_EQ(t.timer.deltaTime(), 0.02);
    EXPECT_NEAR(t.timer.time(), 0.08, 1e-12); // the fixed-step clock
    t.timer.LeaveFixedStep();
    EXPECT_FALSE(t.timer.EnterFixedStep());
    EXPECT_NEAR(t.timer.time(), 0.085, 1e-12);
    EXPECT_NEAR(t.timer.deltaTime(), 0.025, 1e-12);

    // A slow frame brings at most the capped delta: 1/3 s, 16 steps.
    EXPECT_EQ(t.Frame(5.0), 16);
    EXPECT_NEAR(t.timer.unscaledDeltaTime(), 5.0, 1e-12);
}

// The unscaled fixed step is the real time between two fixed steps, whichever of the step and
// the scale changed last.
TEST(FrameTimerTest, TheUnscaledFixedStepFollowsTheStepAndTheScale) {
    struct Case {
        const char* name;
        double step, scale, unscaled;
    };
    for (const Case& c : {Case{"defaults", 0.02, 1, 0.02}, Case{"half speed", 0.02, 0.5, 0.04},
                          Case{"step following the scale", 0.01, 0.5, 0.02}, Case{"finer step", 0.01, 1, 0.01},
                          Case{"paused keeps the last", 0.01, 0, 0.01}}) {
        Timed t;
        t.timer.SetFixedDeltaTime(c.step);
        t.timer.SetTimeScale(c.scale);
        EXPECT_DOUBLE_EQ(t.timer.fixedUnscaledDeltaTime(), c.unscaled) << c.name;
        EXPECT_DOUBLE_EQ(t.timer.configuredFixedDeltaTime(), 0.02) << c.name;
    }
    Timed t;
    t.timer.SetTimeScale(0.5);
    t.timer.SetFixedDeltaTime(0.01);
    EXPECT_DOUBLE_EQ(t.timer.fixedUnscaledDeltaTime(), 0.02);
    t.timer.SetTimeScale(-1);
    EXPECT_EQ(t.timer.timeScale(), 0);
}

} // namespace
