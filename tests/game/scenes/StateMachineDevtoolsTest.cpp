/*
 * Checks what the developer tools add to a state machine: a tests suite state if the scene brings
 * none, and a developer mode object that starts switched off. Each test builds a machine through
 * the same helper, with or without a suite of its own, and inspects the objects that exist
 * afterwards.
 */
#include "core/states/StateMachineManager.h"
#include "devtools/developermode/DeveloperModeBehaviour.h"
#include "devtools/testssuite/TestsSuiteState.h"
#include "engine/object/GameObject.h"
#include "game/scenes/Screens.h"
#include "tests/core/support/StateMachineScene.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

using namespace Engine;
using Common::Behaviours::DeveloperModeBehaviour;
using Common::Managers::StateMachineManager;
using Common::Utils::TestsSuite::TestsSuiteState;

namespace {

// The tools are attached before the scene's own suite is created. Whether a suite is missing can
// therefore be decided only after the callback, or the scene with its own suite would end up with
// two.
StateMachineManager* StartMachine(bool sceneHasSuite) {
    return CoreTesting::BuildStateMachine([&](StateMachineManager* machine) {
        Game::AddDeveloperTools(*machine);
        if (sceneHasSuite) {
            GameObject::Create("Suite", machine->gameObject())->AddComponent<TestsSuiteState>();
        }
    });
}

TEST(StateMachineDevtoolsTest, ATestsSuiteIsAddedWhenTheSceneHasNone) {
    Testing::TestRuntime test;
    StateMachineManager* machine = StartMachine(false);
    auto* suite = machine->GetStateInstance<TestsSuiteState>();
    ASSERT_NE(suite, nullptr);
    EXPECT_EQ(suite->gameObject()->GetName(), "TestsSuiteState");
    EXPECT_EQ(suite->gameObject()->parent(), machine->gameObject());

    // Pushing it shows that the added suite is a usable state of the machine and not merely a
    // child object.
    machine->PushState<TestsSuiteState>();
    test.Frame();
    EXPECT_EQ(machine->currentState(), suite);
}

TEST(StateMachineDevtoolsTest, TheScenesOwnTestsSuiteIsUsed) {
    Testing::TestRuntime test;
    StateMachineManager* machine = StartMachine(true);
    EXPECT_EQ(machine->GetStateInstance<TestsSuiteState>()->gameObject()->GetName(), "Suite");
    // One child means that no second suite was added beside the scene's own.
    EXPECT_EQ(machine->gameObject()->childCount(), 1);
}

TEST(StateMachineDevtoolsTest, TheStateMachineMakesSureDeveloperModeExistsSwitchedOff) {
    Testing::TestRuntime test;
    EXPECT_FALSE(DeveloperModeBehaviour::isInstance());
    StartMachine(false);
    // Asked before get() is called, so the instance must come from starting the machine and not
    // from this lookup. The check before StartMachine rules out one left over from earlier.
    ASSERT_TRUE(DeveloperModeBehaviour::isInstance());
    DeveloperModeBehaviour* developerMode = DeveloperModeBehaviour::get();
    EXPECT_EQ(developerMode->gameObject()->GetName(),
              "Temp Instance of Common.Behaviours.DeveloperModeBehaviour");
    EXPECT_FALSE(developerMode->isDeveloper());
}

} // namespace
