/*
 * Tests the component that turns a held jump button into two shared flags and keeps writing the
 * stick value. A simulated finger presses the button, the component writes JumpPressed and
 * JumpPressedHandled, and listeners on those values record the writes. The tests compare the
 * recorded order as well as the final values, because the movement code shares the handled flag.
 */
#include "gameplay/controls/PlayerMovementInput.h"

#include "core/events/values/BoolValue.h"
#include "core/events/values/ReferenceValue.h"
#include "core/events/values/Vector2Value.h"
#include "gameplay/content/JumpValues.h"
#include "gameplay/gameui/SimpleRepeatButton.h"
#include "tests/gameplay/gameui/HoldControlsScene.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using Common::GameUI::SimpleRepeatButton;
using GameUITesting::input;

namespace {

class PlayerMovementInputTest : public ::testing::Test {
protected:
    // A 100 x 100 jump button at the canvas' bottom-left corner; every write to the flags and the
    // stick value is recorded.
    void Build(bool withButton = true) {
        jump->JumpPressed = std::make_shared<BoolValue>();
        // Starts as handled, meaning no jump is waiting, so arming the jump shows up as a change
        // to false.
        jump->JumpPressedHandled = std::make_shared<BoolValue>(true);
        Watch(*jump->JumpPressed, "pressed");
        Watch(*jump->JumpPressedHandled, "handled");
        stick->OnValueChange.Add(Vector2Value::ChangeCallback::FromLambda(
            [this](Engine::Vector2, ValuePrimitive<Engine::Vector2>&) { ++stickWrites; }));
        GameUITesting::BuildHoldScene([&](Engine::GameObject* canvas) {
            auto* button =
                GameUITesting::ImageBox("Jump", canvas, 0, 0, 100, 100)->AddComponent<SimpleRepeatButton>();
            // Without a button the reference stays empty, which is the case the last test needs.
            if (withButton) {
                reference->SetValue(button);
            }
            auto* movementInput = Engine::GameObject::Create("Input")->AddComponent<PlayerMovementInput>();
            movementInput->InputValue = stick;
            movementInput->JumpValues = jump;
            movementInput->JumpButtonReference = reference;
        });
        test.Frame();
        // Whatever was written while the scene was built and ran its first frame is dropped, so
        // the tests count only what follows.
        writes.clear();
        stickWrites = 0;
    }
    void Watch(BoolValue& value, const std::string& name) {
        value.OnValueChange.Add(
            BoolValue::ChangeCallback::FromLambda([this, name](bool, ValuePrimitive<bool>& v) {
                // std::to_string turns a bool into "1" or "0", which gives entries such as
                // "pressed=1".
                writes.push_back(name + "=" + std::to_string(v.Value()));
            }));
    }

    Testing::TestRuntime test;
    std::shared_ptr<JumpValues> jump = std::make_shared<JumpValues>();
    std::shared_ptr<Vector2Value> stick = std::make_shared<Vector2Value>(Engine::Vector2{0.25f, -1});
    std::shared_ptr<ReferenceValue> reference = std::make_shared<ReferenceValue>();
    std::vector<std::string> writes;
    int stickWrites = 0;
};

TEST_F(PlayerMovementInputTest, AHeldPressArmsTheJumpOnceAndTheReleaseClearsOnlyThePress) {
    Build();
    int finger = input().BeginTouch({50, 50});
    test.Run(3);
    EXPECT_TRUE(jump->JumpPressed->Value());
    EXPECT_FALSE(jump->JumpPressedHandled->Value());
    // Three seconds of holding give a single pair of writes, with the press set before the handled
    // flag is cleared.
    EXPECT_EQ(writes, (std::vector<std::string>{"pressed=1", "handled=0"}));

    // The movement uses the press; holding on does not re-arm it.
    jump->JumpPressedHandled->SetValue(true);
    writes.clear();
    test.Run(1);
    EXPECT_TRUE(writes.empty());

    input().EndTouch(finger, {50, 50});
    test.Frames(3);
    // The release leaves the handled flag alone; clearing it here would arm a second jump.
    EXPECT_EQ(writes, (std::vector<std::string>{"pressed=0"}));
    EXPECT_TRUE(jump->JumpPressedHandled->Value());

    // Every frame re-writes the stick with its own value.
    EXPECT_GE(stickWrites, 60 + 3);
    EXPECT_EQ(stick->Value(), (Engine::Vector2{0.25f, -1}));
}

TEST_F(PlayerMovementInputTest, WithoutAJumpButtonNothingIsWritten) {
    Build(false);
    input().BeginTouch({50, 50});
    test.Frames(5);
    EXPECT_TRUE(writes.empty());
    // The missing button stops the stick writes too, not just the jump flags.
    EXPECT_EQ(stickWrites, 0);
}

} // namespace
