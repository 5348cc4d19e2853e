/*
 * Checks how the movement's state machine takes switch requests: when a switch is applied, which
 * of several requests wins, what gets logged and what is left once the movement is destroyed. The
 * tests build an Arena, spawn the player in it and then step frames, because a requested switch
 * waits for the next step. The arena records the switches and the sounds, and the expectations
 * read those records.
 */
#include "gameplay/movement/Movement.h"
#include "tests/gameplay/movement/MovementTesting.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using MovementTesting::Arena;
using Strings = std::vector<std::string>;

namespace {

// A ground state kind the movement has no entry for.
class DerivedGroundState : public MovementStates::GroundState {};

TEST(MovementStateMachine, CreationStartsTheGroundStateOnceBeforeAnyStep) {
    Arena arena;
    arena.Spawn();

    // The start is reported like a switch, with the ground state as both the old and the new
    // state.
    EXPECT_EQ(arena.switches, Strings{"GroundState -> GroundState"});
    EXPECT_EQ(arena.Current(), "GroundState");
    EXPECT_TRUE(arena.movement->GroundState.IsActive());
    EXPECT_FALSE(arena.movement->JumpingState.IsActive());
    EXPECT_FALSE(arena.movement->FallingState.IsActive());
    EXPECT_FALSE(arena.movement->GlidingState.IsActive());
    // The ground state was stopped (glide loop) and started (its group silenced) once.
    EXPECT_EQ(arena.sounds->lines, (Strings{"loop glide", "stop glide"}));
}

TEST(MovementStateMachine, SwitchRequestsApplyAtTheNextStep) {
    struct Case {
        const char* name;
        std::function<void(Movement&)> request;
        Strings switches;
    };
    const std::vector<Case> cases = {
        {"a pending ground switch wins over a later request",
         [](Movement& m) {
             m.SetState<MovementStates::GroundState>();
             m.SetState<MovementStates::FallingState>();
         },
         {"GroundState -> GroundState"}},
        {"a later request replaces an earlier one",
         [](Movement& m) {
             m.SetState<MovementStates::JumpingState>();
             m.SetState<MovementStates::FallingState>();
         },
         {"GroundState -> FallingState"}},
        {"the current state's type restarts it",
         [](Movement& m) { m.SetState<MovementStates::GroundState>(); },
         {"GroundState -> GroundState"}},
        {"a type without an entry is ignored", [](Movement& m) { m.SetState<DerivedGroundState>(); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Arena arena;
        arena.Spawn();
        arena.Step1();
        // Spawning has already recorded its starting switch; clearing the list leaves just what
        // the request causes.
        arena.switches.clear();

        c.request(*arena.movement);
        EXPECT_TRUE(arena.switches.empty()) << "nothing switches before the next step";
        arena.Step1();
        EXPECT_EQ(arena.switches, c.switches);
    }
}

TEST(MovementStateMachine, LogsEverySwitchWhenAsked) {
    Arena arena;
    Testing::LogCapture log;
    // The flag is set before the player is activated, so the starting switch is logged as well; it
    // is the first of the two texts expected below.
    arena.Spawn({}, [](Movement& m) { m.LogStatesChange = true; });
    arena.movement->SetState<MovementStates::FallingState>();
    arena.Step1();

    EXPECT_EQ(log.Texts(Engine::LogLevel::Error),
              (Strings{"Start state MovementStates.GroundState, old stateMovementStates.GroundState",
                       "Start state MovementStates.FallingState, old stateMovementStates.GroundState"}));
}

TEST(MovementStateMachine, DestroyingTheMovementLeavesNoListenersBehind) {
    Arena arena;
    arena.Spawn();
    // Proves that listeners existed, so the zero counts further down mean they were removed.
    ASSERT_EQ(arena.jump->IsGrounded->OnValueChange.Count(), 1u);
    ASSERT_EQ(arena.attack->OnEvent.Count(), 2u);

    Engine::Destroy(arena.movement->gameObject());
    arena.Step1();

    EXPECT_EQ(arena.jump->IsGrounded->OnValueChange.Count(), 0u);
    EXPECT_EQ(arena.attack->OnEvent.Count(), 0u);
    // Fires both sources again with the movement gone; a leftover listener would run against a
    // destroyed object here.
    arena.jump->IsGrounded->SetValue(false);
    arena.jump->IsGrounded->SetValue(true);
    arena.attack->RaiseEvent();
}

TEST(MovementStateMachine, RunDelayedWaitsAFrameThenTheGameTime) {
    Arena arena;
    arena.Spawn();
    int runs = 0;
    arena.movement->RunDelayed(0.1f, true, [&runs] { ++runs; });

    arena.Steps(5);
    EXPECT_EQ(runs, 0) << "one frame plus 0.08 s";
    // Seven frames less the one waited give 6 x 0.02 = 0.12 s, past the 0.1 s asked for. The 20
    // frames after that show the action does not repeat.
    arena.Steps(2);
    EXPECT_EQ(runs, 1);
    arena.Steps(20);
    EXPECT_EQ(runs, 1);
}

} // namespace
