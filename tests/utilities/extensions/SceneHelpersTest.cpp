/*
 * Exercises helpers that search, move, remove and delay work on objects in a scene, each test with
 * its own runtime. Removal and delayed calls take effect only as frames run, so the tests advance
 * the runtime between an action and its check. Searches are compared by full path, because objects
 * in the tree share names.
 */
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "tests/support/TestRuntime.h"
#include "utilities/extensions/BehaviourExtensions.h"
#include "utilities/extensions/DestroyUtil.h"
#include "utilities/extensions/TransformExtensions.h"
#include "utilities/extensions/VersionDependend.h"
#include "utilities/time/TimeScaleHelper.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace TE = Common::Utils::TransformExtensions;
using Engine::GameObject;
using Engine::Transform;

GameObject* Make(const char* name, GameObject* parent = nullptr) {
    return GameObject::Create(name, parent);
}

// Keeps the order of the results, so a comparison also checks the order of the walk.
std::vector<std::string> Paths(const std::vector<Transform*>& found) {
    std::vector<std::string> paths;
    for (Transform* t : found) {
        paths.push_back(TE::GetPath(*t));
    }
    return paths;
}

TEST(TransformExtensionsTest, FindersWalkDepthFirst) {
    Testing::TestRuntime test;
    // The tree holds two objects named "C", one under B and one directly under A. Depth first,
    // A/B/C comes before A/C, although A/C is nearer to the root.
    GameObject* a = Make("A");
    GameObject* b = Make("B", a);
    Make("C", b);
    Make("C", a);
    Make("Enemy(Clone)", a);

    EXPECT_EQ(TE::GetPath(a->transform()), "A");
    EXPECT_EQ(Paths(TE::FindChildrenRecursively(a->transform(), "C")),
              (std::vector<std::string>{"A/B/C", "A/C"}));
    // Matching by part of a name also finds the capital C inside "(Clone)".
    EXPECT_EQ(Paths(TE::FindChildrenContainingRecursively(a->transform(), "C")),
              (std::vector<std::string>{"A/B/C", "A/C", "A/Enemy(Clone)"}));
    // The search includes the object it starts from.
    EXPECT_EQ(TE::FindChildRecursively(b->transform(), "B"), &b->transform());
    EXPECT_EQ(TE::FindChildRecursively(a->transform(), "X"), nullptr);
    EXPECT_EQ(TE::FindParentRecursively(b->GetChild(0)->transform(), "A"), &a->transform());
    EXPECT_EQ(TE::FindParentRecursively(b->transform(), "Z"), nullptr);

    // The path is relative to the starting object, and both kinds of slash separate its steps.
    // With false as the last argument, an unknown or empty step gives null.
    EXPECT_EQ(TE::GetPath(*TE::GetChildByPath(a->transform(), "B/C", false)), "A/B/C");
    EXPECT_EQ(TE::GetPath(*TE::GetChildByPath(a->transform(), "B\\C", false)), "A/B/C");
    EXPECT_EQ(TE::GetChildByPath(a->transform(), "B/X", false), nullptr);
    EXPECT_EQ(TE::GetChildByPath(a->transform(), "B//C", false), nullptr);
    // With true the lookup is lenient: "Enemy" matches an instance named "Enemy(Clone)", and a
    // step that is not found is passed over.
    EXPECT_EQ(TE::GetPath(*TE::GetChildByPath(a->transform(), "Enemy", true)), "A/Enemy(Clone)");
    EXPECT_EQ(TE::GetPath(*TE::GetChildByPath(a->transform(), "X/B/C", true)), "A/B/C"); // X skipped
    EXPECT_EQ(Common::Utils::VersionDependend::FindTransform(a->transform(), "B/C"),
              &b->GetChild(0)->transform());

    // The layer spreads down to C but not up to A.
    TE::SetLayerRecursively(b->transform(), 5);
    EXPECT_EQ(b->GetChild(0)->layer, 5);
    EXPECT_EQ(a->layer, 0);
}

TEST(TransformExtensionsTest, PositionsAndRemovals) {
    Testing::TestRuntime test;
    GameObject* parent = Make("P");
    parent->transform().SetPosition({1, 2, 3});
    TE::SetPositionY(parent->transform(), 9);
    EXPECT_EQ(parent->transform().position(), Engine::Vector3(1, 9, 3));
    EXPECT_EQ(TE::GetPositionZ(parent->transform()), 3);
    // The vector overload returns a changed vector, while the transform overload above moves the
    // object itself.
    EXPECT_EQ(TE::SetPositionX(Engine::Vector3(1, 2, 3), 7), Engine::Vector3(7, 2, 3));

    Make("one", parent);
    Make("two", parent);
    TE::DestroyAllChildren(parent->transform());
    EXPECT_EQ(parent->childCount(), 2); // removed at the end of the frame
    test.Frame();
    EXPECT_EQ(parent->childCount(), 0);
    // Both removal helpers must accept an object that has no children left.
    TE::DestroyAllChildren(parent->transform());
    Common::Utils::BehaviourExtensions::DeleteChildren(parent->transform());

    Make("three", parent);
    Common::Utils::BehaviourExtensions::DeleteChildren(parent->transform());
    test.Frame();
    EXPECT_EQ(parent->childCount(), 0);

    // The reference turns false once the object is really gone, which takes a frame after the
    // call.
    Engine::Ref<GameObject> ref(parent);
    Common::Utils::DestroyUtil::DestroyIfNotNull(ref);
    test.Frame();
    EXPECT_FALSE(ref);
    Common::Utils::DestroyUtil::DestroyIfNotNull(ref); // already gone: nothing
    // The cast gives the null a type, as a bare nullptr names no object type.
    Common::Utils::DestroyUtil::DestroyIfNotNull(static_cast<GameObject*>(nullptr));
}

// Delayed calls are tied to a component, and an empty one will do.
struct Host : Engine::Component {};

TEST(BehaviourExtensionsTest, InvokeWaitsInGameTime) {
    Testing::TestRuntime test;
    Host* host = Make("host")->AddComponent<Host>();
    Common::Utils::TimeScaleHelper::SetValue(0.5f);
    int calls = 0;
    Common::Utils::BehaviourExtensions::Invoke(
        *host, [&] { ++calls; }, 2);

    // At half speed 3.9 real seconds are only 1.95 game seconds, just short of the 2 asked for.
    test.Run(3.9, 0.02);
    EXPECT_EQ(calls, 0);
    test.Run(0.2, 0.02);
    EXPECT_EQ(calls, 1); // 2 game seconds at half speed: 4 s of real time
    // The further 5 seconds show that the action runs once and does not repeat.
    test.Run(5, 0.02);
    EXPECT_EQ(calls, 1);

    // Paused, the wait does not advance; a removed host never runs the action.
    Common::Utils::TimeScaleHelper::SetValue(0);
    Common::Utils::BehaviourExtensions::Invoke(
        *host, [&] { ++calls; }, 1);
    test.Run(10, 0.02);
    EXPECT_EQ(calls, 1);
    Engine::Destroy(host->gameObject());
    // With time running again, the remaining game second would pass within the next 3, so only the
    // removed host keeps the action from running.
    Common::Utils::TimeScaleHelper::SetValue(1);
    test.Run(3, 0.02);
    EXPECT_EQ(calls, 1);
}

} // namespace
