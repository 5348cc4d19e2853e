/*
 * Tests two input readers, one in Gameplay and one in Common::Gameplay, that turn the finger held
 * on a button into a touch sample. Both take the button from a static inputArea, so a test sets
 * both areas, simulates touches and reads both samples.
 */
#include "gameplay/controls/PlayerInputInfo.h"

#include "gameplay/gameui/SimpleRepeatButton.h"
#include "tests/gameplay/gameui/HoldControlsScene.h"

#include <gtest/gtest.h>

using Common::GameUI::SimpleRepeatButton;
using Engine::TouchPhase;
using GameUITesting::input;

namespace {

class PlayerInputInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameUITesting::BuildHoldScene([&](Engine::GameObject* canvas) {
            area =
                GameUITesting::ImageBox("Area", canvas, 0, 0, 200, 200)->AddComponent<SimpleRepeatButton>();
        });
        test.Frame();
    }
    // The areas are static and outlive a test. Clearing them keeps the next test from meeting a
    // button of an ended runtime, and the canceled case needs them empty.
    void TearDown() override {
        Gameplay::PlayerInputInfo::inputArea = {};
        Common::Gameplay::PlayerInputInfo::inputArea = {};
    }

    Testing::TestRuntime test;
    SimpleRepeatButton* area = nullptr;
};

TEST_F(PlayerInputInfoTest, WithoutAPressedAreaTheSampleIsCanceled) {
    input().BeginTouch({50, 50});
    test.Frames(2);
    // No area set.
    EXPECT_EQ(Gameplay::PlayerInputInfo::inputInfo().phase, TouchPhase::Canceled);
    EXPECT_EQ(Common::Gameplay::PlayerInputInfo::inputInfo().phase, TouchPhase::Canceled);
    EXPECT_FALSE(Gameplay::PlayerInputInfo::inputInfo().TouchDetected());
}

TEST_F(PlayerInputInfoTest, TheSampleIsTheTouchOfTheAreasLastFinger) {
    Gameplay::PlayerInputInfo::inputArea = area;
    Common::Gameplay::PlayerInputInfo::inputArea = area;
    input().BeginTouch({900, 900}); // elsewhere, first in the device's order
    int finger = input().BeginTouch({50, 60});
    test.Frames(2);
    // The move comes after the press has been taken up, so the last frame sees the phase Moved.
    input().MoveTouch(finger, {70, 80});
    test.Frame();

    // Capturing starts just before the first read, and the log is checked before the Common form
    // is read. The expected "1" is the held finger's zero-based place, behind the touch elsewhere.
    Testing::LogCapture log;
    auto info = Gameplay::PlayerInputInfo::inputInfo();
    EXPECT_EQ(info.phase, TouchPhase::Moved);
    EXPECT_EQ(info.position, (Engine::Vector3{70, 80, 0}));
    EXPECT_TRUE(info.TouchDetected());
    // This form reports where it found the touch.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "1"));

    auto common = Common::Gameplay::PlayerInputInfo::inputInfo();
    EXPECT_EQ(common.phase, TouchPhase::Moved);
    EXPECT_EQ(common.position, (Engine::Vector3{70, 80, 0}));
}

} // namespace
