/*
 * Checks how a finger offset moves the gauge of an on-screen stick and lights its direction
 * indicators. The offset is turned into a fraction of the stick's size, limited in length, and
 * written to both anchors of the gauge, while the lights follow the offset's direction. The
 * fixture builds the stick and runs one frame, so tests begin with a controller that has already
 * started.
 */
#include "gameplay/controls/AnalogController.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/gameplay/gameui/HoldControlsScene.h"

#include <gtest/gtest.h>

using Common::GameUI::AnalogController;

namespace {

class AnalogControllerTest : public ::testing::Test {
protected:
    // A 500 x 300 stick at canvas (100, 100) with a gauge and four lights.
    void SetUp() override {
        GameUITesting::BuildHoldScene([&](Engine::GameObject* canvas) {
            auto* stick = GameUITesting::Box("Stick", canvas, 100, 100, 500, 300);
            auto* gauge = GameUITesting::ImageBox("Gauge", stick, 0, 0, 40, 40);
            controller = stick->AddComponent<AnalogController>();
            controller->gaugeTransform = Engine::GetRectTransform(gauge);
            controller->useIndicators = true;
            for (auto* light : {&controller->leftIndicator, &controller->rightIndicator,
                                &controller->upIndicator, &controller->downIndicator}) {
                *light = GameUITesting::ImageBox("Light", stick, 0, 0, 10, 10)->GetComponent<Engine::Image>();
            }
        });
        // Lets the controller start, which centres the gauge and dims the lights; the first checks
        // rely on it.
        test.Frame();
    }
    // The gauge is placed by its anchors, as fractions of the stick where 0.5 is the middle, not
    // by a position in pixels.
    Engine::Vector2 anchor() const { return controller->gaugeTransform.Get()->anchorMin(); }
    // Left, right, down, up.
    std::array<float, 4> lights() const {
        return {controller->leftIndicator.Get()->color.a, controller->rightIndicator.Get()->color.a,
                controller->downIndicator.Get()->color.a, controller->upIndicator.Get()->color.a};
    }

    Testing::TestRuntime test;
    AnalogController* controller = nullptr;
};

TEST_F(AnalogControllerTest, AFingerOffsetPlacesTheGaugeWithinTheInnerEightTenths) {
    // Created centred, all lights released.
    EXPECT_EQ(anchor(), (Engine::Vector2{0.5f, 0.5f}));
    EXPECT_EQ(controller->gaugeTransform.Get()->anchorMax(), (Engine::Vector2{0.5f, 0.5f}));
    EXPECT_EQ(lights(), (std::array<float, 4>{0.4f, 0.4f, 0.4f, 0.4f}));

    // The divisors are 1.2 times the stick's size, 600 and 360, so -60 and 36 move the anchor by
    // -0.1 and 0.1. The cap of 0.4 applies to the length and keeps the direction: -3000 and -2400
    // give -5 and -6.67, a 3 to 4 ratio, and end at -0.24 and -0.32. A light goes from 0.4 to 0.8
    // only when the offset is beyond 10 on its side.
    struct Case {
        Engine::Vector2 offset, anchor;
        std::array<float, 4> lights;
    } cases[] = {
        {{600, 0}, {0.9f, 0.5f}, {0.4f, 0.8f, 0.4f, 0.4f}},                              // capped at 0.4
        {{-60, 36}, {0.4f, 0.6f}, {0.8f, 0.4f, 0.4f, 0.8f}},                             // within the cap
        {{10, -10}, {0.5f + 10 / 600.0f, 0.5f - 10 / 360.0f}, {0.4f, 0.4f, 0.4f, 0.4f}}, // at the threshold
        {{-3000, -2400}, {0.5f - 0.4f * 0.6f, 0.5f - 0.4f * 0.8f}, {0.8f, 0.4f, 0.8f, 0.4f}},
    };
    for (const auto& c : cases) {
        // The y offset differs in each case, so it is enough to tell which one failed.
        SCOPED_TRACE(c.offset.y);
        controller->SetGaugePosition(c.offset);
        EXPECT_NEAR(anchor().x, c.anchor.x, 1e-5f);
        EXPECT_NEAR(anchor().y, c.anchor.y, 1e-5f);
        // Both anchors have to move together, or the gauge would be stretched.
        EXPECT_EQ(controller->gaugeTransform.Get()->anchorMax(), anchor());
        EXPECT_EQ(lights(), c.lights);
    }
}

TEST_F(AnalogControllerTest, TheCentreIsTheStickPositionPlusItsRectangleCentre) {
    controller->UpdateAnalogControllerPosition();
    // The stick's pivot is its bottom-left corner.
    EXPECT_EQ(controller->center(), (Engine::Vector2{350, 250}));
}

} // namespace
