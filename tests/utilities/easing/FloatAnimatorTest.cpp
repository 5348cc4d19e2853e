/*
 * Follows animated floats frame by frame through the values passed to a callback, the finish
 * callback and the life of the object that carries the animation. Creating an animation delivers
 * no value by itself; values arrive as the runtime steps its frames. A run starts with the start
 * value, ends with the end value given twice, and then its object is gone.
 */
#include "utilities/easing/FloatAnimator.h"

#include "engine/object/EngineObject.h"
#include "tests/support/TestRuntime.h"
#include "utilities/easing/Easing.h"
#include "utilities/time/TimeScaleHelper.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Common::Utils::EaseType;
using Common::Utils::FloatAnimator;

TEST(FloatAnimatorTest, FrameByFrameValuesAtSteadyFrames) {
    Testing::TestRuntime test;
    std::vector<std::vector<float>> frames;
    int finished = 0;
    Engine::GameObject* object =
        FloatAnimator::CreateNewAnimation([&](float v) { frames.back().push_back(v); }, 0, 1, 0.2f,
                                          [&] { ++finished; }, false, EaseType::InQuad);
    EXPECT_EQ(object->GetName(), "float_anim");
    Engine::Ref<Engine::GameObject> ref(object);

    for (int frame = 1; frame <= 12; ++frame) {
        // The list for a frame must exist before the frame runs, because the callback writes into
        // frames.back().
        frames.emplace_back();
        test.Frame(0.02);
    }
    ASSERT_EQ(frames[0], std::vector<float>{0});
    // A duration of 0.2 s at 0.02 s per frame makes ten steps. Frame 1 passes the start value, so
    // frame 2 is at 0.1 and frame 10 at 0.9.
    for (int frame = 2; frame <= 10; ++frame) {
        ASSERT_EQ(frames[frame - 1].size(), 1u) << frame;
        float progress = 0.1f * static_cast<float>(frame - 1);
        EXPECT_NEAR(frames[frame - 1][0], Common::Utils::Easing::Ease(EaseType::InQuad, 0, 1, progress),
                    1e-5f);
    }
    EXPECT_EQ(frames[10], (std::vector<float>{1, 1}));
    EXPECT_TRUE(frames[11].empty());
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(ref);
}

TEST(FloatAnimatorTest, PausedGameTimeHoldsItUnlessUnscaled) {
    Testing::TestRuntime test;
    int scaledCalls = 0, unscaledCalls = 0;
    FloatAnimator::CreateNewAnimation([&](float) { ++scaledCalls; }, 0, 1, 1, nullptr, false, EaseType::Lerp);
    FloatAnimator::CreateNewAnimation([&](float) { ++unscaledCalls; }, 0, 1, 1, nullptr, true,
                                      EaseType::Lerp);
    Common::Utils::TimeScaleHelper::SetValue(0);
    test.Frames(10, 0.02);
    // While paused, not even the start value arrives. The unscaled animation has used 0.2 s of its
    // 1 s, so it is still running.
    EXPECT_EQ(scaledCalls, 0);
    EXPECT_EQ(unscaledCalls, 10);
    Common::Utils::TimeScaleHelper::SetValue(1);
    test.Frames(5, 0.02);
    EXPECT_EQ(scaledCalls, 5);
}

TEST(FloatAnimatorTest, RemovedObjectStopsTheAnimation) {
    Testing::TestRuntime test;
    int calls = 0;
    Engine::GameObject* object = nullptr;
    // The variable is captured by reference because it is assigned when this call returns; the
    // callback first reads it on its second run, in a later frame.
    object = FloatAnimator::CreateNewAnimation(
        [&](float) {
            if (++calls == 2) {
                Engine::Destroy(object);
            }
        },
        0, 1, 0.1f, [&] { ++calls; }, false, EaseType::Lerp);
    test.Frames(20, 0.02);
    // The finish callback would raise the count as well, so 2 shows that destroying the object
    // stops both callbacks.
    EXPECT_EQ(calls, 2);

    // A duration of 0 ends on the next frame.
    std::vector<float> values;
    FloatAnimator::CreateNewAnimation([&](float v) { values.push_back(v); }, 2, 4, 0, nullptr, false,
                                      EaseType::Lerp);
    test.Frames(3, 0.02);
    EXPECT_EQ(values, (std::vector<float>{2, 4, 4}));
}

} // namespace
