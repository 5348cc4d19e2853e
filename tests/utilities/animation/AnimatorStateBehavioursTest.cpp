/*
 * Tests the animation curve and three animator state behaviours: a fixed speed, a speed that
 * follows a curve, and a random starting point. The fixed-speed and random-start tests run a real
 * controller, so entering and leaving states calls the behaviours. The speed-curve tests call the
 * enter, update and exit hooks by hand with made-up state times, which gives exact control over
 * the point in the loop.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/object/GameObject.h"
#include "engine/random/Random.h"
#include "tests/support/TestRuntime.h"
#include "utilities/animation/AnimationCurve.h"
#include "utilities/animation/AnimatorSpeed.h"
#include "utilities/animation/AnimatorSpeedCurve.h"
#include "utilities/animation/RandomFrameOnStart.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace Common::Behaviours;
using Engine::GameObject;

// Makes the state info that the hooks are given; the whole part of the normalized time counts
// finished loops and the fraction is the place in the current one.
Engine::AnimatorStateInfo At(float normalizedTime) {
    Engine::AnimatorStateInfo info;
    info.name = "Run";
    info.normalizedTime = normalizedTime;
    return info;
}

TEST(AnimationCurveTest, LinearCurveInterpolatesAndHoldsItsEnds) {
    // The line runs from value 2 at time 0 to value 1 at time 1, so inside it the value is 2 - t,
    // as in 1.75 at 0.25. Outside, the nearest end value holds.
    AnimationCurve curve = AnimationCurve::Linear(0, 2, 1, 1);
    const struct {
        float time, value;
    } cases[] = {{-1, 2}, {0, 2}, {0.25f, 1.75f}, {0.5f, 1.5f}, {1, 1}, {3, 1}};
    for (const auto& c : cases) {
        EXPECT_NEAR(curve.Evaluate(c.time), c.value, 1e-5f) << c.time;
    }
    AnimationCurve bump({{0, 0, 0, 0}, {1, 1, 0, 0}, {2, 0, 0, 0}});
    EXPECT_NEAR(bump.Evaluate(0.5f), 0.5f, 1e-5f);
    EXPECT_NEAR(bump.Evaluate(1), 1, 1e-5f);
    EXPECT_NEAR(bump.Evaluate(1.5f), 0.5f, 1e-5f);
    // A curve without keys evaluates to 0.
    EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0);
}

TEST(AnimatorSpeedTest, RunsAtItsSpeedDuringTheStateAndRestoresTheEntrySpeedAfter) {
    Testing::TestRuntime test;
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->AddState("Idle", std::make_shared<Engine::AnimationClip>("idle", 1, true));
    auto& fast = controller->AddState("Fast", std::make_shared<Engine::AnimationClip>("fast", 1, true));
    fast.AddStateMachineBehaviour<AnimatorSpeed>();
    auto* animator = GameObject::Create("Animated")->AddComponent<Engine::Animator>();
    animator->SetController(controller);
    // The behaviour is fetched through the animator, so the controller has to be set first.
    animator->GetBehaviour<AnimatorSpeed>()->speed = 2;
    test.Frame();

    animator->Play("Fast");
    EXPECT_EQ(animator->speed, 2);
    animator->speed = 0.5f; // a change made elsewhere while the state runs
    test.Frame();
    EXPECT_EQ(animator->speed, 2);
    // Leaving brings back 1, the speed found on entry, not the 0.5 set from outside while the
    // state ran.
    animator->Play("Idle");
    EXPECT_EQ(animator->speed, 1);
}

TEST(AnimatorSpeedCurveTest, ScalesTheEntrySpeedByTheCurveOverTheCurrentLoop) {
    Testing::TestRuntime test;
    auto* animator = GameObject::Create("Animated")->AddComponent<Engine::Animator>();
    AnimatorSpeedCurve behaviour;
    behaviour.OnStateEnter(*animator, At(0), 0);
    // The behaviour's default curve falls from 2 to 1 over a loop, so entering at speed 1 gives 1
    // * 2.
    EXPECT_FLOAT_EQ(animator->speed, 2);
    // Only the fraction of the time counts: 1.0 wraps to the start and gives 2, and 2.25 gives 2 -
    // 0.25 = 1.75. Each value scales the entry speed, not the last result; otherwise the factors
    // would pile up from update to update.
    const struct {
        float normalizedTime, speed;
    } cases[] = {{0.5f, 1.5f}, {1.0f, 2}, {2.5f, 1.5f}, {2.25f, 1.75f}};
    for (const auto& c : cases) {
        behaviour.OnStateUpdate(*animator, At(c.normalizedTime), 0);
        EXPECT_FLOAT_EQ(animator->speed, c.speed) << c.normalizedTime;
    }
}

TEST(AnimatorSpeedCurveTest, LeavingKeepsTheCurvedSpeedWhichBecomesTheNextBase) {
    Testing::TestRuntime test;
    auto* animator = GameObject::Create("Animated")->AddComponent<Engine::Animator>();
    AnimatorSpeedCurve behaviour;
    behaviour.OnStateEnter(*animator, At(0), 0);
    // Exit applies the curve once more at its own time, giving 1 * 1.5, and does not restore the
    // entry speed. The next entry takes 1.5 as its base, hence 1.5 * 2 = 3.
    behaviour.OnStateExit(*animator, At(0.5f), 0);
    EXPECT_FLOAT_EQ(animator->speed, 1.5f);
    behaviour.OnStateEnter(*animator, At(0), 0);
    EXPECT_FLOAT_EQ(animator->speed, 3);
}

TEST(RandomFrameOnStartTest, AnimatorsEnteringTogetherStartAtDifferentRandomPoints) {
    Testing::TestRuntime test;
    // A fixed seed keeps the two drawn starting points the same from run to run.
    Engine::Random::InitState(7);
    auto controller = std::make_shared<Engine::AnimatorController>();
    auto& idle = controller->AddState("Idle", std::make_shared<Engine::AnimationClip>("idle", 10, true));
    idle.AddStateMachineBehaviour<RandomFrameOnStart>();
    auto* first = GameObject::Create("First")->AddComponent<Engine::Animator>();
    auto* second = GameObject::Create("Second")->AddComponent<Engine::Animator>();
    first->SetController(controller);
    second->SetController(controller);
    // A zero-length frame enters the state without advancing it, so the times read below are the
    // random starting points alone.
    test.Frame(0);

    float a = first->GetCurrentAnimatorStateInfo().normalizedTime;
    float b = second->GetCurrentAnimatorStateInfo().normalizedTime;
    EXPECT_NE(a, b);
    for (float t : {a, b}) {
        EXPECT_GE(t, 0);
        EXPECT_LE(t, 1);
    }
}

} // namespace
