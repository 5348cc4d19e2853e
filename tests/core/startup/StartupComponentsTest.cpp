/*
 * Tests three small scene components in simulated scenes: one that limits screen rotation, one
 * that ties an object's life to the current state, and one that makes its own scene the active
 * one. Each is created as a game would create it and then judged by its effect on the
 * surroundings. The last two destroy something when they act, so the tests hold references that
 * turn empty once the object behind them is gone.
 */
#include "core/managers/ManagersContainer.h"
#include "core/startup/SceneActivator.h"
#include "core/startup/ScreenOrientationManager.h"
#include "core/states/StateDependentBehaviour.h"
#include "core/states/StateMachineManager.h"
#include "engine/object/GameObject.h"
#include "engine/scenes/SceneManager.h"
#include "tests/core/support/BuildScene.h"
#include "tests/core/support/StateMachineScene.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

using namespace Engine;
using Common::Managers::ScreenOrientationManager;

namespace StartupTests {

// Empty bodies for the state callbacks, so that First and Second differ in nothing but their type,
// which is what the state-dependent objects are compared by.
class Idle : public Common::Managers::States::State {
public:
    void StartState(std::shared_ptr<Common::Managers::States::StartParameter>) override {}
    void UpdateState() override {}
    void FreezeState() override {}
    void UnfreezeState() override {}
    void FinishState() override {}
};
class First : public Idle {};
class Second : public Idle {};

} // namespace StartupTests

namespace {

using namespace StartupTests;

TEST(ScreenOrientationManagerTest, AllowsOnlyTheOrientationsOfItsKind) {
    using Allowed = ScreenOrientationManager::AllowedOrientations;
    struct Case {
        ScreenOrientationManager::EOrientation orientation;
        Allowed allowed;
    };
    for (const Case& c :
         {Case{ScreenOrientationManager::EOrientation::PORTRAIT, {true, true, false, false}},
          Case{ScreenOrientationManager::EOrientation::LANDSCAPE, {false, false, true, true}}}) {
        // Each case gets a runtime of its own, so the manager of the first case is gone before the
        // second is built.
        Testing::TestRuntime test;
        ScreenOrientationManager* manager = nullptr;
        CoreTesting::BuildScene([&] {
            GameObject* root = GameObject::Create("Managers");
            root->AddComponent<Common::Managers::ManagersContainer>();
            manager = GameObject::Create("Orientation", root)->AddComponent<ScreenOrientationManager>();
            // The kind is set while the scene is still being built, because the results are read
            // straight afterwards with no frame in between.
            manager->orientation = c.orientation;
        });
        const Allowed& allowed = manager->allowedOrientations();
        EXPECT_EQ(allowed.portrait, c.allowed.portrait);
        EXPECT_EQ(allowed.portraitUpsideDown, c.allowed.portraitUpsideDown);
        EXPECT_EQ(allowed.landscapeLeft, c.allowed.landscapeLeft);
        EXPECT_EQ(allowed.landscapeRight, c.allowed.landscapeRight);
        // Rotation stays on for both kinds; it is the allowed set that confines it to two
        // orientations.
        EXPECT_TRUE(manager->autoRotation());
    }
}

TEST(StateDependentBehaviourTest, DestroysItsObjectOnceTheCurrentStateIsNotRequired) {
    Testing::TestRuntime test;
    First* first = nullptr;
    Common::Managers::StateMachineManager* machine =
        CoreTesting::BuildStateMachine([&](Common::Managers::StateMachineManager* created) {
            first = GameObject::Create("First", created->gameObject())->AddComponent<First>();
            GameObject::Create("Second", created->gameObject())->AddComponent<Second>();
            created->startingState = first;
        });
    // First must be current before the objects are tied to it, or they would meet a state that
    // they do not accept.
    test.Frame();
    Ref<GameObject> kept = GameObject::Create("Kept");
    Ref<GameObject> dropped = GameObject::Create("Dropped");
    StateDependentBehaviour::Add(kept.Get(), {&Type::Of<First>(), &Type::Of<Second>()});
    StateDependentBehaviour::Add(dropped.Get(), *first);
    test.Frames(2);
    EXPECT_TRUE(kept);
    EXPECT_TRUE(dropped);

    // The push covers First without finishing it. Being on the stack is therefore not enough: the
    // object tied to First alone goes, while the one that also lists Second stays.
    machine->PushState<Second>();
    test.Frames(2);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
}

TEST(SceneActivatorTest, MakesItsAdditivelyLoadedSceneActiveAndGoes) {
    Testing::TestRuntime test;
    Scene* boot = SceneManager::CreateScene("ActivatorBoot");
    // Another scene is made active first, so that the later change can be credited to the
    // activator.
    SceneManager::SetActiveScene(boot);
    Ref<Utils::SceneActivator> activator;
    SceneManager::RegisterScene("ActivatorMain", -1, [&](Scene&) {
        activator = GameObject::Create("Activator")->AddComponent<Utils::SceneActivator>();
    });
    SceneManager::LoadSceneAsync("ActivatorMain", LoadSceneMode::Additive);
    test.Frames(4);
    // This check also gives the last one its meaning, since the reference would be just as empty
    // if the scene had never loaded.
    ASSERT_TRUE(SceneManager::GetSceneByName("ActivatorMain"));
    EXPECT_EQ(SceneManager::GetActiveScene(), SceneManager::GetSceneByName("ActivatorMain"));
    EXPECT_FALSE(activator);
}

} // namespace
