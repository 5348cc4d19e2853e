/*
 * Drives delayed activation, delayed destruction and stepped rotation through simulated frames,
 * and checks on which side of a time limit an effect occurs. Two helpers build an activator with
 * its targets as children and hand back raw pointers, which the tests watch while the TestRuntime
 * moves the clock. Real time and game time are told apart by changing the time scale: a component
 * on game time stands still at 0 and takes twice as long at 0.5. Some expected times rest on
 * component defaults that the tests leave unset, such as the one-second delays.
 */
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/transform/Transform.h"
#include "tests/support/TestRuntime.h"
#include "tests/utilities/behaviours/BuildWithSettings.h"
#include "utilities/behaviours/ActivateAfterRandomTime.h"
#include "utilities/behaviours/ActivateOtherObjectAfter.h"
#include "utilities/behaviours/ConstantStepRotation.h"
#include "utilities/behaviours/DestroyAfter.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

using Common::Behaviours::ActivateOtherObjectAfter;
using Engine::GameObject;

// The pointers own nothing, so use them only while the test's runtime and the objects exist. The
// order of targets matches objectsToActivate index by index.
struct RandomActivation {
    ActivateAfterRandomTime* component = nullptr;
    std::vector<GameObject*> targets;
};

// Puts each target in two lists: the result, for the test to watch, and objectsToActivate, for the
// component to act on. A count of 0 leaves both empty.
RandomActivation MakeRandomActivation(float min, float max, int count) {
    RandomActivation made;
    Testing::BuildWithSettings([&](GameObject* parent) {
        GameObject* root = GameObject::Create("Activator", parent);
        made.component = root->AddComponent<ActivateAfterRandomTime>();
        made.component->min = min;
        made.component->max = max;
        for (int i = 0; i < count; ++i) {
            made.targets.push_back(GameObject::Create("Target", root));
            made.component->objectsToActivate.emplace_back(made.targets.back());
        }
        return root;
    });
    return made;
}

TEST(ActivateAfterRandomTimeTest, ZeroDelaysActivateOnTheNextFrame) {
    Testing::TestRuntime test;
    RandomActivation made = MakeRandomActivation(0, 0, 2);
    for (GameObject* target : made.targets) {
        // Nothing in the test switches the targets off, so they must already have been deactivated
        // while the activator was being built.
        EXPECT_FALSE(target->activeSelf());
    }
    test.Frame();
    for (GameObject* target : made.targets) {
        EXPECT_TRUE(target->activeSelf());
    }
}

TEST(ActivateAfterRandomTimeTest, EachObjectWaitsItsOwnRealTimeDelayEachTimeItIsEnabled) {
    Testing::TestRuntime test;
    Engine::Time::SetTimeScale(0); // real time: a paused game does not hold the objects back
    RandomActivation made = MakeRandomActivation(1, 3, 6);
    std::set<int64_t> activationFrames;
    std::vector<bool> active(made.targets.size(), false);
    // The longest delay is 3 s; the extra 0.1 s leaves room for the frame in which the last target
    // is switched on.
    while (Engine::Time::realtimeSinceStartup() < 3.1f) {
        test.Frame();
        for (size_t i = 0; i < made.targets.size(); ++i) {
            // The flag lets a target count once, at its first active frame. Without it later
            // frames would be inserted too, and the number of distinct frames would prove nothing.
            if (made.targets[i]->activeSelf() && !active[i]) {
                active[i] = true;
                activationFrames.insert(Engine::Time::frameCount());
                EXPECT_GE(Engine::Time::realtimeSinceStartup(), 1.0f);
            }
        }
    }
    EXPECT_EQ(active, std::vector<bool>(made.targets.size(), true));
    // One delay shared by all six targets would put them in a single frame.
    EXPECT_GT(activationFrames.size(), 1u);

    made.component->SetEnabled(false);
    // Enabling the component again hides the targets at once, with no frame in between.
    made.component->SetEnabled(true);
    for (GameObject* target : made.targets) {
        EXPECT_FALSE(target->activeSelf());
    }
}

ActivateOtherObjectAfter* MakeDelayedActivation(GameObject** other, ActivateOtherObjectAfter::DelayMode mode,
                                                bool realtime) {
    ActivateOtherObjectAfter* component = nullptr;
    // The callback stores the new child through other before passing it to the component, so other
    // must point to a valid slot. The delay stays at its default.
    Testing::BuildWithSettings([&](GameObject* parent) {
        GameObject* root = GameObject::Create("Activator", parent);
        *other = GameObject::Create("Other", root);
        component = root->AddComponent<ActivateOtherObjectAfter>();
        component->otherObject = *other;
        component->delayMode = mode;
        component->realtime = realtime;
        return root;
    });
    return component;
}

TEST(ActivateOtherObjectAfterTest, ActivatesOnceTheDelayHasPassedAndStops) {
    struct Case {
        ActivateOtherObjectAfter::DelayMode mode;
        double firstFrame; // length of the frame that runs the first step
        double armedAt;    // when the delay starts
    };
    // FROM_CREATION counts from 0, so the first frame of 0.5 s is part of the wait and the target
    // appears after 1.0 s. FROM_START counts from the first step at 0.5 s, so it appears after 1.5
    // s.
    const Case cases[] = {
        {ActivateOtherObjectAfter::DelayMode::FROM_CREATION, 0.5, 0.0},
        {ActivateOtherObjectAfter::DelayMode::FROM_START, 0.5, 0.5},
    };
    for (const Case& c : cases) {
        Testing::TestRuntime test;
        GameObject* other = nullptr;
        ActivateOtherObjectAfter* component = MakeDelayedActivation(&other, c.mode, true);
        EXPECT_FALSE(other->activeSelf());
        test.Frame(c.firstFrame);
        // The limit itself still counts as waiting, and 1e-4 absorbs the rounding from summing
        // frames of 0.05 s. In the first case the target is off at 1.0 s and on at 1.05 s.
        while (Engine::Time::realtimeSinceStartup() <= c.armedAt + 1.0 + 1e-4) {
            EXPECT_FALSE(other->activeSelf()) << Engine::Time::realtimeSinceStartup();
            test.Frame(0.05);
        }
        EXPECT_TRUE(other->activeSelf());
        EXPECT_FALSE(component->IsEnabled());

        other->SetActive(false);
        test.Frames(5);
        EXPECT_FALSE(other->activeSelf()); // fired once only
    }
}

TEST(ActivateOtherObjectAfterTest, GameTimeStandsStillWhilePausedAndNothingFiresWithoutATarget) {
    Testing::TestRuntime test;
    GameObject* other = nullptr;
    MakeDelayedActivation(&other, ActivateOtherObjectAfter::DelayMode::FROM_CREATION, false);
    Engine::Time::SetTimeScale(0);
    // Three real seconds exceed the delay, so a target that is still off shows that the pause adds
    // nothing to the wait.
    test.Run(3);
    EXPECT_FALSE(other->activeSelf());
    Engine::Time::SetTimeScale(1);
    test.Run(1.1);
    EXPECT_TRUE(other->activeSelf());

    auto* lonely = GameObject::Create("Lonely")->AddComponent<ActivateOtherObjectAfter>();
    test.Run(2);
    // Without a target the component is not armed: activationTime stays at the largest float, and
    // the component does not disable itself as it does after firing.
    EXPECT_EQ(lonely->activationTime, std::numeric_limits<float>::max());
    EXPECT_TRUE(lonely->IsEnabled());
}

TEST(DestroyAfterTest, RemovesItsObjectAfterTheDelayInItsTime) {
    struct Case {
        bool realtime;
        double removedAfter; // real seconds at a time scale of 0.5
    };
    // The default delay is one second. At half speed that takes two real seconds of game time, so
    // the checks fall at 0.95 and 1.05 s, then at 1.95 and 2.05 s.
    for (const Case& c : {Case{true, 1.0}, Case{false, 2.0}}) {
        Testing::TestRuntime test;
        Engine::Time::SetTimeScale(0.5f);
        Engine::Ref<GameObject> doomed = GameObject::Create("Doomed");
        doomed.Get()->AddComponent<Common::Behaviours::DestroyAfter>()->realtime = c.realtime;
        test.Run(c.removedAfter - 0.05);
        EXPECT_NE(doomed.Get(), nullptr) << c.realtime;
        test.Run(0.1);
        EXPECT_EQ(doomed.Get(), nullptr) << c.realtime;
    }
}

TEST(ConstantStepRotationTest, TurnsInWholeStepsAtMostOncePerFrame) {
    Testing::TestRuntime test;
    GameObject* spinner = GameObject::Create("Spinner");
    // The tilt about x moves the local z axis away from the world z axis, so a turn about the
    // wrong one would show below.
    spinner->transform().SetEulerAngles({90, 0, 0});
    Engine::Quaternion start = spinner->transform().rotation();
    auto* rotation = spinner->AddComponent<Common::Behaviours::ConstantStepRotation>();
    auto turnedBy = [&] { return Engine::Quaternion::Angle(start, spinner->transform().rotation()); };
    auto aboutLocalZ = [&](float degrees) { return start * Engine::Quaternion::Euler(0, 0, degrees); };

    test.Frame();
    EXPECT_NEAR(turnedBy(), 45, 1e-3);
    // The angle alone gives the size of the turn but not its axis, hence this comparison with a
    // full rotation.
    EXPECT_NEAR(Engine::Quaternion::Angle(spinner->transform().rotation(), aboutLocalZ(45)), 0, 1e-2);
    test.Frames(5); // 0.1 s after the first step has not passed yet
    EXPECT_NEAR(turnedBy(), 45, 1e-3);
    test.Frames(2);
    EXPECT_NEAR(turnedBy(), 90, 1e-3);
    // A frame of 0.3 s spans several 0.1 s intervals yet adds one step, from 90 to 135 degrees;
    // missed steps are not caught up.
    test.Frame(0.3);
    EXPECT_NEAR(Engine::Quaternion::Angle(spinner->transform().rotation(), aboutLocalZ(135)), 0, 1e-2);

    rotation->rotationDirection = {2, -3, 0.5f};
    // Validation limits each component to the range -1 to 1, so 2 becomes 1, -3 becomes -1 and 0.5
    // stays.
    rotation->OnValidate();
    EXPECT_EQ(rotation->rotationDirection, Engine::Vector3(1, -1, 0.5f));
}

} // namespace
