#include "gameplay/controls/TouchInputSource.h"

#include "core/events/values/ReferenceValue.h"
#include "gameplay/gameui/SimpleRepeatButton.h"
#include "tests/gameplay/gameui/HoldControlsScene.h"

#include <gtest/gtest.h>
#include <memory>

using Common::GameUI::SimpleRepeatButton;
using GameUITesting::input;

namespace {

class TouchInputSourceTest : public ::testing::Test {
protected:
    // A 1920 x 1080 screen with a 400 x 400 camera-look button at its bottom-left corner.
    void Build(bool referenceFilledFirst = true) {
        test.runtime().device().screenWidth = 1920;
        test.runtime().device().screenHeight = 1080;
        GameUITesting::BuildHoldScene([&](Engine::GameObject* canvas) {
            button =
                GameUITesting::ImageBox("Look", canvas, 0, 0, 400, 400)->AddComponent<SimpleRepeatButton>();
            if (referenceFilledFirst) {
                reference->SetValue(button);
            }
            source = Engine::GameObject::Create("Rig")->AddComponent<TouchInputSource>();
            source->CameraButtonReference = reference;
        });
        test.Frame();
    }
    // One frame; answers the view input it gave.
    Engine::Vector2 Step() {
        test.Frame();
        return {source->ViewX(), source->ViewY()};
    }

    Testing::TestRuntime test;
    std::shared_ptr<ReferenceValue> reference = std::make_shared<ReferenceValue>();
    SimpleRepeatButton* button = nullptr;
    TouchInputSource* source = nullptr;
};

TEST_F(TouchInputSourceTest, OnlyFramesInWhichTheFingerMovedGiveALookDelta) {
    Build();
    int finger = input().BeginTouch({100, 100});
    Step();
    Step(); // the button now holds the finger
    EXPECT_TRUE(button->pressed());

    // The first moving frame only takes the finger's position.
    input().MoveTouch(finger, {150, 120});
    EXPECT_EQ(Step(), Engine::Vector2::zero());
    EXPECT_EQ(source->oldPosition, (Engine::Vector2{150, 120}));

    // 96 px right and 54 px up: shares of the screen × 2 × 100.
    input().MoveTouch(finger, {246, 174});
    EXPECT_EQ(Step(), (Engine::Vector2{10, 10}));

    // Resting: no delta and the old position is forgotten, so the next move starts afresh.
    EXPECT_EQ(Step(), Engine::Vector2::zero());
    EXPECT_EQ(source->oldPosition, Engine::Vector2::zero());
    input().MoveTouch(finger, {300, 174});
    EXPECT_EQ(Step(), Engine::Vector2::zero());
    input().MoveTouch(finger, {396, 174});
    EXPECT_EQ(Step(), (Engine::Vector2{10, 0}));

    // The rig's switch off: the source answers zero.
    source->enabled = false;
    input().MoveTouch(finger, {492, 174});
    EXPECT_EQ(Step(), Engine::Vector2::zero());
    source->enabled = true;

    input().EndTouch(finger, {492, 174});
    Step();
    EXPECT_EQ(Step(), Engine::Vector2::zero());
    EXPECT_EQ(source->_inputInfo.phase, Engine::TouchPhase::Canceled);
}

TEST_F(TouchInputSourceTest, OnlyTheFingerThatPressedTheButtonSteers) {
    Build();
    int other = input().BeginTouch({1000, 1000}); // off the button
    int finger = input().BeginTouch({100, 100});
    Step();
    Step();
    input().MoveTouch(finger, {120, 100});
    input().MoveTouch(other, {1500, 1000});
    Step();
    // The other finger's 400 px are not read.
    input().MoveTouch(finger, {216, 100});
    input().MoveTouch(other, {1900, 1000});
    EXPECT_EQ(Step(), (Engine::Vector2{10, 0}));
}

TEST_F(TouchInputSourceTest, TheButtonIsTakenFromTheReferenceWhenItIsFilledLater) {
    Build(false);
    int finger = input().BeginTouch({100, 100});
    Step();
    Step();
    input().MoveTouch(finger, {120, 100});
    Step();
    input().MoveTouch(finger, {216, 100});
    EXPECT_EQ(Step(), Engine::Vector2::zero()); // no button yet

    reference->SetValue(button);
    input().MoveTouch(finger, {312, 100});
    Step();
    input().MoveTouch(finger, {408, 100});
    EXPECT_EQ(Step(), (Engine::Vector2{10, 0}));

    // Once destroyed, the source no longer listens to the reference (a write reaching the freed
    // source would be caught by the address checker).
    Engine::DestroyImmediate(source->gameObject());
    reference->SetValue(nullptr);
    test.Frame();
}

} // namespace
