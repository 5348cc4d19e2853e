/*
 * Runs a test runtime frame by frame and checks that the time scale changes both the speed of game
 * time and the length of a fixed step, so a second of real time holds about as many fixed steps as
 * before. A component counting its FixedUpdate calls is the probe. The scale is set only while a
 * TestRuntime lives, and the last test checks that it does not outlive one.
 */
#include "utilities/time/TimeScaleHelper.h"

#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

using Common::Utils::TimeScaleHelper;

struct FixedStepCounter : Engine::Component {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

TEST(TimeScaleHelperTest, ScaleDrivesGameTimeAndTheFixedStep) {
    Testing::TestRuntime test;
    EXPECT_EQ(TimeScaleHelper::value(), 1);
    auto* counter = Engine::GameObject::Create("counter")->AddComponent<FixedStepCounter>();

    test.Frames(50, 0.02);
    EXPECT_EQ(counter->steps, 50);
    EXPECT_NEAR(Engine::Time::time(), 1.0, 1e-4);

    TimeScaleHelper::SetValue(0.5f);
    EXPECT_EQ(TimeScaleHelper::value(), 0.5f);
    EXPECT_FLOAT_EQ(Engine::Time::fixedDeltaTime(), 0.01f);
    float before = Engine::Time::time();
    test.Frames(50, 0.02);
    EXPECT_NEAR(Engine::Time::time() - before, 0.5, 1e-4);
    // The count includes the 50 steps from before: 50 more come from 0.5 / 0.01. The tolerance of
    // one allows for rounding at a step's edge.
    EXPECT_NEAR(counter->steps, 100, 1); // 0.5 game seconds of 0.01-s steps

    // Paused: game time stands still and no fixed step runs (the frames still end).
    TimeScaleHelper::SetValue(0);
    EXPECT_EQ(Engine::Time::fixedDeltaTime(), 0);
    int steps = counter->steps;
    before = Engine::Time::time();
    test.Frames(30, 0.02);
    EXPECT_EQ(counter->steps, steps);
    EXPECT_EQ(Engine::Time::time(), before);

    TimeScaleHelper::SetValue(1);
    EXPECT_FLOAT_EQ(Engine::Time::fixedDeltaTime(), 0.02f);
    test.Frames(10, 0.02);
    EXPECT_NEAR(counter->steps, steps + 10, 1);
}

// The step follows the runtime's configured fixed step, and the physics keeps its real-time rate.
TEST(TimeScaleHelperTest, TheStepScalesTheConfiguredFixedStep) {
    Engine::RuntimeConfig config;
    config.fixedDeltaTime = 1.0f / 60.0f;
    Testing::TestRuntime test(config);
    auto* counter = Engine::GameObject::Create("counter")->AddComponent<FixedStepCounter>();

    TimeScaleHelper::SetValue(0.5f);
    EXPECT_FLOAT_EQ(Engine::Time::fixedDeltaTime(), 1.0f / 120.0f);
    EXPECT_FLOAT_EQ(Engine::Time::fixedUnscaledDeltaTime(), 1.0f / 60.0f);
    // One real second at half speed is 0.5 game seconds, and 0.5 / (1/120) makes 60 steps.
    test.Run(1.0, 1.0 / 60.0);
    EXPECT_NEAR(counter->steps, 60, 1);

    // Passing through zero shows that the step comes from the configured 1/60 s, as scaling the
    // current step of 0 would leave it at 0.
    TimeScaleHelper::SetValue(0);
    TimeScaleHelper::SetValue(2);
    EXPECT_FLOAT_EQ(Engine::Time::fixedDeltaTime(), 1.0f / 30.0f);
    EXPECT_EQ(TimeScaleHelper::value(), 2);
}

TEST(TimeScaleHelperTest, EachRuntimeStartsAtOne) {
    {
        Testing::TestRuntime first;
        TimeScaleHelper::SetValue(0);
    }
    Testing::TestRuntime second;
    EXPECT_EQ(TimeScaleHelper::value(), 1);
}

} // namespace
