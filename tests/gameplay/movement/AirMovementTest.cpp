/*
 * Steps a player through jumping, gliding, falling and landing in a physics arena and checks the
 * states, speeds and sounds along the way. Inputs are set as stick values, jump presses and attack
 * events, and take effect when the arena is stepped. The arena logs state switches and sounds in
 * order, so the tests can compare whole sequences. Input is handled in one step and the state it
 * leads to takes over in the next, which is why many checks come in pairs of steps.
 */
#include "gameplay/movement/Movement.h"
#include "tests/gameplay/movement/MovementTesting.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using Engine::Vector3;
using MovementTesting::Arena;
using Strings = std::vector<std::string>;

namespace {

// A settled player away from the wall, with the switch and sound logs cleared.
void SpawnSettled(Arena& arena, Vector3 feet = Vector3(0, 0, -12)) {
    // The five steps let the spawn and first ground contact pass before the logs are emptied, so
    // that later comparisons hold nothing but what the test itself causes.
    arena.Spawn(feet);
    arena.Steps(5);
    arena.switches.clear();
    arena.sounds->lines.clear();
}

TEST(AirMovement, JumpRisesFallsAndLandsWithItsEventsAndSounds) {
    Arena arena;
    SpawnSettled(arena);
    float startHeight = arena.movement->transform().position().y;

    arena.PressJump();
    arena.Step1();
    EXPECT_TRUE(arena.switches.empty()) << "the jumping state takes over at the next step";
    EXPECT_FLOAT_EQ(arena.velocity->y(), 10) << "the take-off speed is written in the step of the jump";
    EXPECT_TRUE(arena.jump->JumpPressedHandled->Value());
    EXPECT_FALSE(arena.jump->IsGrounded->Value());
    EXPECT_FLOAT_EQ(arena.jump->JumpStartedHeight->Value(), startHeight);
    EXPECT_EQ(arena.sounds->lines, Strings{"once jump"});
    arena.ReleaseJump();

    arena.Step1();
    EXPECT_EQ(arena.switches, Strings{"GroundState -> JumpingState"});
    EXPECT_EQ(arena.sounds->lines, (Strings{"once jump", "loop glide"}));
    EXPECT_FLOAT_EQ(arena.gravity->Value(), 20);

    // The rise ends in the step that first passes the jump height: the vertical speed is halved
    // once there, and the next step falls since jump is no longer held.
    float previous = arena.velocity->y();
    // Without halving, a step takes 20 × 0.02 = 0.4 off the speed. From 4.4, for example, that
    // leaves 4.0, while a halved step leaves 2.0, well outside the 0.05 tolerance. The state is
    // checked again after the step because the one that leaves JumpingState no longer belongs to
    // the rise.
    int halvings = 0;
    while (arena.Current() == "JumpingState") {
        arena.Step1();
        float expectedUnhalved = previous - 20 * 0.02f;
        if (arena.Current() == "JumpingState" &&
            std::abs(arena.velocity->y() - expectedUnhalved * 0.5f) < 0.05f) {
            ++halvings;
            EXPECT_GT(arena.movement->transform().position().y - startHeight, 2);
        }
        previous = arena.velocity->y();
    }
    EXPECT_EQ(halvings, 1);
    EXPECT_EQ(arena.switches, (Strings{"GroundState -> JumpingState", "JumpingState -> FallingState"}));
    EXPECT_FLOAT_EQ(arena.gravity->Value(), 30);

    ASSERT_TRUE(arena.StepUntil("GroundState"));
    EXPECT_EQ(arena.switches, (Strings{"GroundState -> JumpingState", "JumpingState -> FallingState",
                                       "FallingState -> GroundState"}));
    // The glide loop starts with the jump and runs on through the fall; landing plays its own
    // sound first and then stops the loop.
    EXPECT_EQ(arena.sounds->lines, (Strings{"once jump", "loop glide", "once land", "stop glide"}));
    EXPECT_NEAR(arena.Feet().y, 0, 0.05f);
    EXPECT_FALSE(arena.jump->IsFalling->Value());
    EXPECT_FLOAT_EQ(arena.gravity->Value(), 20);
}

TEST(AirMovement, HoldingJumpGlidesToTheGroundAndNeverJumpsTwiceOnOnePress) {
    Arena arena;
    SpawnSettled(arena);
    arena.PressJump();
    // With the button held, the rise passes straight into gliding and FallingState is never
    // entered.
    ASSERT_TRUE(arena.StepUntil("GlidingState"));
    EXPECT_EQ(arena.switches, (Strings{"GroundState -> JumpingState", "JumpingState -> GlidingState"}));
    arena.Step1();
    EXPECT_FLOAT_EQ(arena.gravity->Value(), 2);

    // Gliding gravity is just 2, against 30 in a fall, so the descent gets a generous step limit.
    ASSERT_TRUE(arena.StepUntil("GroundState", 1000));
    // The landing step's vertical speed counts as moving, so the walk loop may follow.
    Strings sounds(arena.sounds->lines.begin(), arena.sounds->lines.begin() + 4);
    EXPECT_EQ(sounds, (Strings{"once jump", "loop glide", "once land", "stop glide"}));
    arena.switches.clear();
    // One second on the ground with the button still down must not cause another jump.
    arena.Steps(50);
    EXPECT_TRUE(arena.switches.empty()) << "the held press was used";
    EXPECT_NEAR(arena.Feet().y, 0, 0.05f);

    arena.ReleaseJump();
    // This step lets the release be noticed before the next press. The two steps after that press
    // are the take-off and the switch to JumpingState.
    arena.Step1();
    arena.PressJump();
    arena.Steps(2);
    EXPECT_EQ(arena.switches, Strings{"GroundState -> JumpingState"});
}

// A glide can be left and entered again within one jump. Both directions need two steps: the first
// still reports the old state, the second the new one.
TEST(AirMovement, ReleasingJumpFallsAndPressingInTheAirGlides) {
    Arena arena;
    SpawnSettled(arena);
    arena.PressJump();
    ASSERT_TRUE(arena.StepUntil("GlidingState"));

    arena.ReleaseJump();
    arena.Step1();
    EXPECT_EQ(arena.Current(), "GlidingState") << "the fall starts at the next step";
    arena.Step1();
    EXPECT_EQ(arena.Current(), "FallingState");
    EXPECT_FLOAT_EQ(arena.gravity->Value(), 30);

    arena.PressJump();
    arena.Step1();
    EXPECT_EQ(arena.Current(), "FallingState");
    arena.Step1();
    EXPECT_EQ(arena.Current(), "GlidingState");
    EXPECT_EQ(arena.switches, (Strings{"GroundState -> JumpingState", "JumpingState -> GlidingState",
                                       "GlidingState -> FallingState", "FallingState -> GlidingState"}));
}

TEST(AirMovement, GlidingFallsSlowerThanFalling) {
    // Measures in a fresh arena how many steps the player stays off the ground, holding the button
    // throughout or letting go after one step.
    auto airTime = [](bool hold) {
        Arena arena;
        SpawnSettled(arena);
        arena.PressJump();
        if (!hold) {
            arena.Step1();
            arena.ReleaseJump();
        }
        // The player must have left GroundState before counting starts, or the loop below would
        // end at once with zero. The limit of 1000 keeps a player who never lands from hanging the
        // test.
        arena.Steps(2);
        int steps = 0;
        while (arena.Current() != "GroundState" && steps < 1000) {
            arena.Step1();
            ++steps;
        }
        return steps;
    };
    EXPECT_GT(airTime(true), 2 * airTime(false));
}

TEST(AirMovement, InTheAirTheStoredVelocityDecaysWithoutStickAndBlendsTowardIt) {
    Arena arena;
    SpawnSettled(arena);
    arena.stick->SetValue({0, 1});
    arena.Steps(10);
    arena.PressJump();
    arena.Steps(2);
    ASSERT_EQ(arena.Current(), "JumpingState");
    // The stick still asks for 5 forward, the speed already stored, so blending toward it changes
    // nothing.
    EXPECT_NEAR(arena.velocity->z(), 5, 1e-3f) << "the blend keeps the walking speed";

    arena.stick->SetValue({});
    // With the stick released, a step keeps nine tenths of the speed: 5 becomes 4.5, then 4.05,
    // then 3.645. Direction is kept, so the sideways part stays at zero.
    for (int i = 0; i < 5; ++i) {
        float before = arena.velocity->z();
        arena.Step1();
        EXPECT_NEAR(arena.velocity->z(), before * 0.9f, 1e-3f) << "drag 0.1 per step";
        EXPECT_NEAR(arena.velocity->x(), 0, 1e-4f);
    }
}

TEST(AirMovement, AttackInTheAirSlamsDownExceptWhileGliding) {
    struct Case {
        const char* state;
        bool holdJump;
        bool slams;
    };
    const std::vector<Case> cases = {
        {"JumpingState", false, true},
        {"FallingState", false, true},
        {"GlidingState", true, false},
        {"GroundState", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        Arena arena;
        SpawnSettled(arena);
        // The ground case skips the jump altogether. The button has to stay down to reach
        // GlidingState and be released to reach FallingState.
        if (std::string(c.state) != "GroundState") {
            arena.PressJump();
            arena.Step1();
            if (!c.holdJump) {
                arena.ReleaseJump();
            }
            ASSERT_TRUE(arena.StepUntil(c.state));
        }
        arena.attack->RaiseEvent();
        arena.Step1();
        if (c.slams) {
            EXPECT_FLOAT_EQ(arena.velocity->y(), -20) << "twice the jump power, downward";
        } else {
            EXPECT_GT(arena.velocity->y(), -5);
        }
        arena.Step1();
        // After a slam, gravity takes at most another 30 × 0.02 = 0.6 off, giving -20.6, which
        // stays within the -21 bound.
        EXPECT_GT(arena.velocity->y(), c.slams ? -21 : -5) << "one press, one slam";
    }
}

TEST(AirMovement, BumpingIntoAWallPushesAwayOnlyOffTheGround) {
    struct Case {
        const char* name;
        bool jump;
        int pushes;
    };
    const std::vector<Case> cases = {
        {"in the air the wall pushes back; the landing contact does not", true, 1},
        {"on the ground nothing is added", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Arena arena;
        // With no drag the stored horizontal velocity does not fade in the air, so the push can
        // carry the player clearly away from the wall.
        arena.inAirDrag->SetValue(0);
        // The direction check would stop a full push before the capsule touches the wall, and
        // there would be no contact to test.
        arena.Spawn(Vector3(0, 0, 2), [](Movement& m) { m.GroundState.UseDirectionCheck = false; });
        arena.Steps(2);
        int pushes = 0;
        arena.velocity->OnValueChange.Add(ValuePrimitive<Engine::Vector3>::ChangeCallback::FromLambda(
            [&](Vector3 old, ValuePrimitive<Vector3>& v) {
                Vector3 added = v.Value() - old;
                // A push is recognised as a single change of 15 that points almost entirely away
                // from the wall, toward negative z. Gravity, at well under 1 a step, and steering
                // at walking speed 5 are too small to be mistaken for it.
                if (std::abs(added.magnitude() - 15) < 0.01f && added.z < -14.5f) {
                    ++pushes;
                }
            }));

        arena.stick->SetValue({0, 1});
        arena.Steps(4);
        if (c.jump) {
            arena.PressJump();
            arena.Step1();
            arena.ReleaseJump();
            // Letting go of the stick leaves nothing to steer the player back into the wall after
            // the push.
            arena.stick->SetValue({});
        }
        float nearest = 0;
        for (int i = 0; i < 150; ++i) {
            arena.Step1();
            nearest = std::max(nearest, arena.Feet().z);
        }
        EXPECT_EQ(pushes, c.pushes);
        EXPECT_NEAR(nearest, 5.0f, 0.1f) << "the capsule reached the wall";
        if (c.jump) {
            // The farthest point reached is compared with the final position, so the player must
            // have touched the wall and then moved back by more than 1.
            EXPECT_LT(arena.Feet().z, nearest - 1) << "carried away from the wall";
            EXPECT_EQ(arena.Current(), "GroundState");
        }
    }
}

} // namespace
