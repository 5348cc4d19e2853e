/*
 * Tests a stick that turns a pointer position into a value within the unit circle and moves its
 * knob to match. Pointer distances and the radius are in screen pixels, while the knob's position
 * is in canvas units, so the canvas scale factor links the two. Each test builds a rig, moves a
 * simulated finger, steps a frame and compares the shared value with the knob's anchored position.
 */
#include "gameplay/controls/SimpleAnalog.h"

#include "core/events/values/ReferenceValue.h"
#include "core/events/values/Vector2Value.h"
#include "engine/ui/Canvas.h"
#include "tests/gameplay/gameui/HoldControlsScene.h"

#include <gtest/gtest.h>
#include <memory>

using GameUITesting::input;

namespace {

// One runtime with one stick.
struct StickRig {
    // A stick of the given height (square) whose bottom-left corner is at canvas (100, 100), with a
    // centred knob, on a canvas of the given scale factor.
    void Build(float height, float scaleFactor) {
        GameUITesting::BuildHoldScene([&](Engine::GameObject* canvas) {
            auto* uiCanvas = canvas->GetComponent<Engine::Canvas>();
            uiCanvas->SetScaleFactor(scaleFactor);
            canvasReference->SetValue(uiCanvas);
            auto* stickObject = GameUITesting::ImageBox("Stick", canvas, 100, 100, height, height);
            auto* knobObject = Engine::CreateUIObject("Knob", stickObject);
            knob = Engine::GetRectTransform(knobObject);
            // Anchors and pivot all at the middle make anchoredPosition the knob's offset from the
            // stick's centre, so zero means at rest.
            knob->SetAnchorMin({0.5f, 0.5f});
            knob->SetAnchorMax({0.5f, 0.5f});
            knob->SetPivot({0.5f, 0.5f});
            knob->SetSizeDelta({20, 20});
            stick = stickObject->AddComponent<SimpleAnalog>();
            stick->Value = value;
            stick->canvas = canvasReference;
            stick->knob = knob;
        });
        test.Frame();
        test.Frame();
    }

    // Declared first and therefore destroyed last, after the shared values below it.
    Testing::TestRuntime test;
    std::shared_ptr<Vector2Value> value = std::make_shared<Vector2Value>();
    std::shared_ptr<ReferenceValue> canvasReference = std::make_shared<ReferenceValue>();
    SimpleAnalog* stick = nullptr;
    Engine::RectTransform* knob = nullptr;
};

TEST(SimpleAnalogTest, TheRadiusIsHalfTheStickHeightRoundedUpInScreenPixels) {
    // Half the height is rounded up before scaling: 101 / 2 = 50.5 becomes 51, and times 2 gives
    // 102. Scaling first would give 101, which the second case would catch.
    struct Case {
        float height, scaleFactor, limit;
    } cases[] = {{120, 1, 60}, {101, 2, 102}, {101, 1, 51}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        // A new rig for each case, so one runtime has ended before the next begins.
        StickRig rig;
        rig.Build(c.height, c.scaleFactor);
        EXPECT_FLOAT_EQ(rig.stick->limit, c.limit);
    }
}

TEST(SimpleAnalogTest, TheKnobFollowsThePointerWithinTheRadius) {
    StickRig rig;
    auto& test = rig.test;
    rig.Build(120, 1); // centre at screen (160, 160), radius 60
    EXPECT_EQ(rig.stick->screenPos, (Engine::Vector3{160, 160, 0}));

    // The pointer is 30 px right of the centre: 30 / 60 = 0.5.
    int finger = input().BeginTouch({190, 160});
    test.Frame();
    EXPECT_EQ(rig.value->Value(), (Engine::Vector2{0.5f, 0}));
    EXPECT_EQ(rig.knob->anchoredPosition(), (Engine::Vector2{30, 0}));

    // Dragged beyond the radius: the output stays on the unit circle, the knob at the edge.
    input().MoveTouch(finger, {280, 160});
    test.Frame();
    EXPECT_EQ(rig.value->Value(), (Engine::Vector2{1, 0}));
    EXPECT_EQ(rig.knob->anchoredPosition(), (Engine::Vector2{60, 0}));
    // The offset (-300, -400) has length 500, so its direction is (-0.6, -0.8); times the radius
    // 60 the knob stands at (-36, -48).
    input().MoveTouch(finger, {160 - 300, 160 - 400});
    test.Frame();
    EXPECT_EQ(rig.value->Value(), (Engine::Vector2{-0.6f, -0.8f}));
    EXPECT_EQ(rig.knob->anchoredPosition(), (Engine::Vector2{-36, -48}));

    input().EndTouch(finger, {160 - 300, 160 - 400});
    test.Frame();
    EXPECT_EQ(rig.value->Value(), Engine::Vector2::zero());
    EXPECT_EQ(rig.knob->anchoredPosition(), Engine::Vector2::zero());
}

TEST(SimpleAnalogTest, OnAScaledCanvasTheKnobMovesInCanvasUnits) {
    StickRig rig;
    auto& test = rig.test;
    rig.Build(60, 2); // 60 canvas units high: a radius of 60 screen pixels
    Engine::Vector2 centre{rig.stick->screenPos.x, rig.stick->screenPos.y};
    // 30 px of the 60 px radius gives 0.5, and the knob moves 30 / 2 = 15 canvas units.
    int finger = input().BeginTouch(centre + Engine::Vector2{0, 30});
    test.Frame();
    EXPECT_EQ(rig.value->Value(), (Engine::Vector2{0, 0.5f}));
    EXPECT_EQ(rig.knob->anchoredPosition(), (Engine::Vector2{0, 15}));
    // 120 px is held to the radius of 60 px, which is 30 canvas units on this canvas.
    input().MoveTouch(finger, centre + Engine::Vector2{0, 120});
    test.Frame();
    EXPECT_EQ(rig.value->Value(), (Engine::Vector2{0, 1}));
    EXPECT_EQ(rig.knob->anchoredPosition(), (Engine::Vector2{0, 30}));
}

} // namespace
