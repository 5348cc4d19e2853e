#include "gameplay/gameui/SimpleRepeatArea.h"

#include "engine/ui/PointerEventData.h"
#include "tests/gameplay/gameui/HoldControlsScene.h"

#include <gtest/gtest.h>

using Common::GameUI::SimpleRepeatArea;
using GameUITesting::input;

namespace {

class SimpleRepeatAreaTest : public ::testing::Test {
protected:
    // A 100 x 100 area at (200, 0) whose image is its child, fading from white to black.
    SimpleRepeatAreaTest() {
        GameUITesting::BuildHoldScene([&](Engine::GameObject* canvas) {
            auto* object = GameUITesting::Box("Area", canvas, 200, 0, 100, 100);
            area = object->AddComponent<SimpleRepeatArea>();
            area->pressedColor = Engine::Color::black();
            GameUITesting::ImageBox("Picture", object, 0, 0, 100, 100);
        });
        test.Frame();
    }

    Testing::TestRuntime test;
    SimpleRepeatArea* area = nullptr;
};

TEST_F(SimpleRepeatAreaTest, AFingerThatSlidesInPressesItAndSlidingOutReleasesIt) {
    int finger = input().BeginTouch({50, 50});
    test.Frame();
    EXPECT_FALSE(area->pressed());

    input().MoveTouch(finger, {250, 50});
    test.Frame();
    EXPECT_TRUE(area->pressed());
    EXPECT_EQ(area->fingerId(), finger);
    test.Frame(0.1);
    EXPECT_EQ(area->image.Get()->color, Engine::Color::black());

    input().MoveTouch(finger, {450, 50});
    test.Frame();
    EXPECT_FALSE(area->pressed());
    EXPECT_EQ(area->fingerId(), -1);
    EXPECT_EQ(area->image.Get()->color, Engine::Color::white());
}

// The area also watches the touch itself: a finger it was told about ends its press when the
// touch ends or is cancelled, whatever the pointer events say.
TEST_F(SimpleRepeatAreaTest, ThePressEndsWhenTheFingersTouchLiftsOrIsCancelled) {
    for (bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancelled" : "lifted");
        int finger = input().BeginTouch({600, 600}); // over nothing
        test.Frame();
        Engine::PointerEventData data;
        data.pointerId = finger;
        area->OnPointerEnter(data);
        test.Frame();
        ASSERT_TRUE(area->pressed());

        cancel ? input().CancelTouch(finger) : input().EndTouch(finger, {600, 600});
        test.Frame();
        EXPECT_FALSE(area->pressed());
        EXPECT_EQ(area->fingerId(), -1);
        test.Frame();
    }
}

} // namespace
