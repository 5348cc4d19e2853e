/*
 * Checks how the stick turns into ground movement: speed, turning limit, walking animation and
 * sound, and the check that stops the player in front of a wall. Most tests spawn a player in a
 * physics arena, set the stick and read velocity and position after a number of fixed steps. The
 * turning rule is also called directly with hand-made velocities, which covers cases that are hard
 * to reach by walking.
 */
#include "gameplay/movement/Movement.h"
#include "tests/gameplay/movement/MovementTesting.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using Engine::Vector2;
using Engine::Vector3;
using MovementTesting::Arena;
using Strings = std::vector<std::string>;

namespace {

// Drops the vertical part, which gravity and floor contact can change without the walk being
// affected.
Vector3 Horizontal(const Vector3& v) {
    return {v.x, 0, v.z};
}

size_t CountOf(const Strings& lines, const std::string& line) {
    return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
}

TEST(GroundMovement, WalksAtTheSpeedOfTheValuesAndStopsAtOnce) {
    struct Case {
        Vector2 stick;
        Vector3 velocity;
        bool walking;
    };
    const std::vector<Case> cases = {
        {{0, 1}, {0, 0, 5}, true},
        {{0.6f, 0.8f}, {3, 0, 4}, true},
        {{-1, 0}, {-5, 0, 0}, true},
        // 0.25² + 0.25² is below the 0.2 walking threshold.
        {{0.05f, 0.05f}, {0.25f, 0, 0.25f}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stick.ToString());
        Arena arena;
        arena.Spawn(Vector3(0, 0, -12));
        arena.Steps(5);
        Vector3 start = arena.Feet();

        arena.stick->SetValue(c.stick);
        // Fifty steps of 0.02 s make one second, so the distance covered can be compared directly
        // with the speed.
        arena.Steps(50);
        EXPECT_EQ(Horizontal(arena.velocity->Value()), c.velocity);
        Vector3 travelled = Horizontal(arena.Feet() - start);
        // The floor's friction takes a little off what the body covers.
        EXPECT_NEAR(travelled.magnitude(), c.velocity.magnitude(), 0.15f) << "one second of walking";
        EXPECT_NEAR(arena.Feet().y, 0, 0.05f) << "stays on the floor";
        EXPECT_EQ(arena.animator->GetBool("Walking"), c.walking);
        EXPECT_EQ(CountOf(arena.sounds->lines, "loop walk"), c.walking ? 1u : 0u);

        arena.stick->SetValue({});
        arena.Step1();
        EXPECT_EQ(Horizontal(arena.velocity->Value()), Vector3::zero()) << "no sliding";
        EXPECT_FALSE(arena.animator->GetBool("Walking"));
        EXPECT_EQ(CountOf(arena.sounds->lines, "stop walk"), c.walking ? 1u : 0u);
        // The log is not cleared after spawning, so the single entry is the initial one; walking
        // and stopping add no switch.
        EXPECT_EQ(arena.switches, Strings{"GroundState -> GroundState"});
    }
}

TEST(GroundMovement, SteeringLimit) {
    struct Case {
        const char* name;
        Vector3 current;
        Vector2 stick;
        float limit;
        Vector3 expected;
    };
    // Sine and cosine of 30 degrees. Forward is +z and right is +x, so a 30-degree right turn from
    // straight ahead gives (0.5, 0, 0.866).
    const float s30 = 0.5f, c30 = std::sqrt(3.0f) / 2;
    const std::vector<Case> cases = {
        {"at rest any direction applies", {}, {0, -1}, 30, {0, 0, -1}},
        {"no stick stays zero", {0, 0, 5}, {}, 30, {}},
        {"within the limit the stick applies", {0, 0, 5}, {0.5f, 0.5f}, 60, {0.5f, 0, 0.5f}},
        {"a right turn is limited", {0, 0, 5}, {1, 0}, 30, {s30, 0, c30}},
        {"a left turn is limited", {0, 0, 5}, {-1, 0}, 30, {-s30, 0, c30}},
        {"straight back turns in the positive sense", {0, 0, 5}, {0, -1}, 30, {s30, 0, c30}},
        {"the speed follows the stick", {0, 0, 2}, {0, -0.5f}, 30, {s30 * 0.5f, 0, c30 * 0.5f}},
        {"the vertical part takes its share", {0, 3, 4}, {1, 0}, 30, {0.4f, 0.6f, 4 * c30 / 5}},
        {"a rise along the stick is no turn", {0, 9.6f, 5}, {0, 1}, 30, {0, 0, 1}},
        {"rising in place steers at once", {0, 8, 0}, {1, 0}, 30, {1, 0, 0}},
        {"contact jitter at rest steers at once", {0, 0.02f, 0}, {0, -1}, 30, {0, 0, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Vector2Value stick(c.stick);
        FloatValue limit(c.limit);
        // The result is a direction scaled by the stick, not a velocity: moving at 5 with a full
        // stick gives length 1. For (0, 3, 4) the normalised direction keeps 0.6 upward, and the
        // remaining 0.8 is turned by 30 degrees into 0.4 sideways and 0.693 forward.
        Vector3 d = MovementStates::BaseState::LimitSteering(c.current, stick, limit);
        EXPECT_NEAR(d.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(d.y, c.expected.y, 1e-4f);
        EXPECT_NEAR(d.z, c.expected.z, 1e-4f);
    }
}

TEST(GroundMovement, TurnsByAtMostTheLimitPerStepWhileMoving) {
    Arena arena;
    arena.Spawn(Vector3(0, 0, -12));
    arena.stick->SetValue({0, 1});
    // The player has to be moving before the reversal, since from rest any direction applies at
    // once and no gradual turn would show.
    arena.Steps(20);

    arena.stick->SetValue({0, -1});
    std::vector<float> headings;
    for (int i = 0; i < 8; ++i) {
        arena.Step1();
        Vector3 v = arena.velocity->Value();
        EXPECT_NEAR(Horizontal(v).magnitude(), 5, 0.01f) << "the speed follows the stick at once";
        // Heading in degrees, 0 along +z and growing toward +x, so the reversal should read 30,
        // 60, 90, 120, 150 and then 180.
        headings.push_back(std::atan2(v.x, v.z) * 180 / 3.14159265f);
    }
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(headings[i], 30.0f * (i + 1), 1.0f) << "step " << i;
    }
    // Around a half turn atan2 may return either +180 or -180, so the absolute value is compared.
    // The sixth heading, where the turn arrives there, is left out of both checks.
    EXPECT_NEAR(std::abs(headings[6]), 180, 1.0f);
    EXPECT_NEAR(std::abs(headings[7]), 180, 1.0f);
}

TEST(GroundMovement, WallCheckStopsAFullPushWithinReachOfAWall) {
    Arena arena;
    arena.Spawn();
    arena.stick->SetValue({0, 1});
    int steps = 0;
    // The velocity is still zero before the first step, so the loop must step once before testing
    // for a stop. The limit of 100 ends it if the player is never stopped.
    do {
        arena.Step1();
    } while (Horizontal(arena.velocity->Value()) != Vector3::zero() && ++steps < 100);
    // The ray starts 0.8 ahead of the player, 0.7 up, and reaches 1 further: the wall face at
    // z = 5.5 comes into reach from z = 3.7, well before the capsule (radius 0.5) touches it.
    EXPECT_NEAR(arena.Feet().z, 3.7f, 0.1f);
    EXPECT_FALSE(arena.animator->GetBool("Walking"));
    EXPECT_EQ(arena.sounds->lines.back(), "stop walk");
    // The player has to stay stopped while the stick is still pushed at the wall, not creep
    // closer.
    arena.Steps(5);
    EXPECT_LT(arena.Feet().z, 3.9f);

    arena.stick->SetValue({1, 0});
    arena.Steps(10);
    EXPECT_EQ(Horizontal(arena.velocity->Value()), Vector3(5, 0, 0)) << "along the wall nothing blocks";
}

TEST(GroundMovement, WallCheckLeavesALightTouchAndUncheckedStatesAlone) {
    struct Case {
        const char* name;
        Vector2 stick;
        bool check;
        int steps;
    };
    const std::vector<Case> cases = {
        // 0.4 squared is below 0.2.
        {"a light touch is never checked", {0, 0.4f}, true, 200},
        {"a state without the check walks on", {0, 1}, false, 80},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Arena arena;
        // Both cases would cover 8 units in the open: 200 steps at speed 2, or 80 steps at speed
        // 5. That is more than the 5 to the wall, so it is the wall itself that ends the walk.
        arena.Spawn({}, [&](Movement& m) { m.GroundState.UseDirectionCheck = c.check; });
        arena.stick->SetValue(c.stick);
        float nearest = 0;
        for (int i = 0; i < c.steps; ++i) {
            arena.Step1();
            nearest = std::max(nearest, arena.Feet().z);
        }
        // Up against the wall face: 5.5 minus the capsule's radius.
        EXPECT_NEAR(nearest, 5.0f, 0.1f);
        // Pressing against the wall must not make the player count as off the ground.
        EXPECT_EQ(arena.Current(), "GroundState");
    }
}

} // namespace
