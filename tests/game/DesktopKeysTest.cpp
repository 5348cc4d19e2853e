/*
 * Holds keyboard keys during a running match and checks what reaches the match's input assets and
 * the player's body. The match is first brought past its countdown, then listeners count the
 * attack signals while the keys are down and after they are released.
 */
#include "core/events/values/EventPropagator.h"
#include "core/events/values/ReferenceValue.h"
#include "core/events/values/Vector2Value.h"
#include "engine/input/InputSystem.h"
#include "engine/object/GameObject.h"
#include "engine/transform/Transform.h"
#include "tests/game/MatchTesting.h"

#include <gtest/gtest.h>

namespace {

using Engine::KeyCode;
using MatchTesting::MainSceneMatch;

// A match past its countdown played from the keyboard: keys held press the on-screen stick and the
// attack button as two thumbs would, so the player runs and swings at the same time, and letting
// go lifts both.
TEST(DesktopKeysTest, HeldKeysSteerAndSwingAtOnce) {
    MainSceneMatch match;
    match.StartMatch();
    match.Run(2);
    // The opponent has to be announced before the countdown runs; 4.1 s later exactly one start
    // must have been recorded.
    match.assets.opponentOnArena->RaiseEvent();
    match.Run(4.1);
    ASSERT_EQ(match.starts.size(), 1u);
    int presses = 0, held = 0;
    using Signal = Engine::Callback<void(const UEM::EventObjectPtr&)>;
    // The two signals differ: the first comes once per press, the second repeats while the button
    // stays down.
    match.assets.attackPressed->OnEvent.Add(Signal::FromLambda([&presses](const UEM::EventObjectPtr&) { ++presses; }));
    match.assets.attackPressing->OnEvent.Add(Signal::FromLambda([&held](const UEM::EventObjectPtr&) { ++held; }));
    auto* player = match.assets.player->As<Engine::GameObject>();
    ASSERT_TRUE(player);
    const Engine::Vector3 before = player->transform().position();

    Engine::InputSystem& input = Engine::InputSystem::Get();
    input.SetKey(KeyCode::W, true);
    input.SetKey(KeyCode::D, true);
    input.SetKey(KeyCode::J, true);
    match.Run(0.5);
    const Engine::Vector2 stick = match.assets.stickInput->Value();
    EXPECT_GT(stick.y, 0.3f) << "W pushes the stick forward";
    EXPECT_GT(stick.x, 0.3f) << "D pushes it right at the same time";
    EXPECT_EQ(presses, 1) << "J presses the attack button meanwhile";
    match.Run(1.5);
    Engine::Vector3 moved = player->transform().position() - before;
    // Height is dropped so that only movement along the ground counts.
    moved.y = 0;
    EXPECT_GT(moved.magnitude(), 1.0f) << "the player ran";
    EXPECT_GT(held, 1) << "held, the button keeps the swings going";

    input.SetKey(KeyCode::W, false);
    input.SetKey(KeyCode::D, false);
    input.SetKey(KeyCode::J, false);
    match.Run(0.5);
    EXPECT_EQ(match.assets.stickInput->Value(), Engine::Vector2()) << "the stick comes back when the keys are let go";
    // The count is taken half a second after the release, so a last signal from the held button
    // does not disturb the comparison.
    const int after = held;
    match.Run(1);
    EXPECT_EQ(held, after) << "and the button is let go";
    EXPECT_EQ(presses, 1);
}

} // namespace
