/*
 * Tests a driver that reads the finger held on a button and turns its offset from the stick's
 * centre into a position from -1 to 1 on each axis. The driver is a plain object that the test
 * polls with CalculatePosition after each frame. It tells the controller when a touch starts and
 * ends and moves the controller's gauge; a recording controller counts those calls.
 */
#include "gameplay/controls/UniversalAnalogInput.h"

#include "gameplay/controls/AnalogController.h"
#include "gameplay/gameui/SimpleRepeatButton.h"
#include "tests/gameplay/gameui/HoldControlsScene.h"

#include <gtest/gtest.h>

using Common::Gameplay::UniversalAnalogInput;
using Common::GameUI::AnalogController;
using Common::GameUI::SimpleRepeatButton;
using GameUITesting::input;

namespace {

// Counts the touches the gauge is told about.
class RecordingController : public AnalogController {
public:
    int starts = 0, ends = 0;
    void OnTouchStart(const Engine::Vector3&) override { ++starts; }
    void OnTouchEnd() override { ++ends; }
};

class UniversalAnalogInputTest : public ::testing::Test {
protected:
    // A 500 x 300 stick at canvas (100, 100), its centre at screen (350, 250), that is also the
    // hold button of the driver.
    void SetUp() override {
        GameUITesting::BuildHoldScene([&](Engine::GameObject* canvas) {
            auto* stick = GameUITesting::ImageBox("Stick", canvas, 100, 100, 500, 300);
            auto* gauge = GameUITesting::Box("Gauge", stick, 0, 0, 40, 40);
            button = stick->AddComponent<SimpleRepeatButton>();
            controller = stick->AddComponent<RecordingController>();
            controller->gaugeTransform = Engine::GetRectTransform(gauge);
        });
        test.Frame();
    }
    // The frame comes first, so that the button has taken in the latest touch before the driver
    // reads it.
    Engine::Vector2 Step(UniversalAnalogInput& driver) {
        test.Frame();
        return driver.CalculatePosition();
    }

    Testing::TestRuntime test;
    SimpleRepeatButton* button = nullptr;
    RecordingController* controller = nullptr;
};

TEST_F(UniversalAnalogInputTest, TheHeldFingersOffsetBecomesAPositionInTheUnitSquare) {
    UniversalAnalogInput driver(controller, button);
    int finger = input().BeginTouch({350, 250});
    // The first step lets the button take the finger; the result is checked on the second.
    Step(driver);
    EXPECT_EQ(Step(driver), Engine::Vector2::zero()); // the touch starts
    EXPECT_TRUE(driver.touching());
    EXPECT_EQ(controller->starts, 1);
    EXPECT_EQ(controller->center(), (Engine::Vector2{350, 250}));

    input().MoveTouch(finger, {470, 250}); // 120 px: a fifth of the way past the centre
    Engine::Vector2 half = Step(driver);
    EXPECT_NEAR(half.x, 0.5f, 1e-5f);
    EXPECT_NEAR(half.y, 0, 1e-5f);
    // Squared length 0.25, length 0.5.
    EXPECT_TRUE(driver.IsInDeadZone(0.3f));

    input().MoveTouch(finger, {350, 250 - 1000}); // far below: the gauge stops at the edge
    Engine::Vector2 edge = Step(driver);
    EXPECT_NEAR(edge.x, 0, 1e-5f);
    EXPECT_NEAR(edge.y, -1, 1e-5f);
    // At the edge the squared length is about 1, above even this threshold.
    EXPECT_FALSE(driver.IsInDeadZone(0.99f));

    input().EndTouch(finger, {350, -750});
    Step(driver);
    EXPECT_EQ(Step(driver), Engine::Vector2::zero());
    EXPECT_FALSE(driver.touching());
    EXPECT_EQ(controller->ends, 1);
    // Anchors back at the middle show that the gauge was returned to the centre.
    EXPECT_EQ(controller->gaugeTransform.Get()->anchorMin(), (Engine::Vector2{0.5f, 0.5f}));
    // Moving the held finger did not count as another start.
    EXPECT_EQ(controller->starts, 1);
}

TEST_F(UniversalAnalogInputTest, WithoutAGaugeThePositionStaysZero) {
    UniversalAnalogInput driver(nullptr, button);
    EXPECT_TRUE(driver.IsAnalogNull());
    // The finger lies on the button, which spans x 100 to 600 and y 100 to 400, yet no touch is
    // started without a controller.
    input().BeginTouch({500, 250});
    test.Frames(2);
    EXPECT_EQ(driver.CalculatePosition(), Engine::Vector2::zero());
    EXPECT_FALSE(driver.touching());
}

} // namespace
