/*
 * Tests how an on-screen stick fades with touch. Each test builds a stick, sends it touch start
 * and end calls directly, lets time run and reads the alpha of the background and gauge images.
 * The first touch is remembered in the player preferences, which outlive a single stick, so a
 * stick built later in the same runtime starts in a different state.
 */
#include "gameplay/controls/FadingAnalogController.h"

#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/gameplay/gameui/HoldControlsScene.h"

#include <gtest/gtest.h>

using Common::GameUI::FadingAnalogController;

namespace {

class FadingAnalogControllerTest : public ::testing::Test {
protected:
    // A stick with a background, a 200 x 200 gauge area and a gauge.
    FadingAnalogController* Build() {
        FadingAnalogController* made = nullptr;
        GameUITesting::BuildHoldScene([&](Engine::GameObject* canvas) {
            auto* background = GameUITesting::ImageBox("Background", canvas, 0, 0, 300, 300);
            auto* area = GameUITesting::Box("Area", background, 50, 50, 200, 200);
            auto* gauge = GameUITesting::ImageBox("Gauge", area, 0, 0, 40, 40);
            made = background->AddComponent<FadingAnalogController>();
            made->fadingBackground = background->GetComponent<Engine::Image>();
            made->gaugeRect = Engine::GetRectTransform(area);
            made->gaugeTransform = Engine::GetRectTransform(gauge);
        });
        test.Frame();
        return made;
    }
    static float backgroundAlpha(FadingAnalogController* stick) {
        return stick->fadingBackground.Get()->color.a;
    }
    static float gaugeAlpha(FadingAnalogController* stick) {
        return stick->gaugeTransform.Get()->gameObject()->GetComponent<Engine::Image>()->color.a;
    }

    Testing::TestRuntime test;
};

TEST_F(FadingAnalogControllerTest, ShownUntilFirstTouchedThenRestingInvisible) {
    auto* stick = Build();
    EXPECT_FLOAT_EQ(backgroundAlpha(stick), 0.5f);
    EXPECT_FLOAT_EQ(gaugeAlpha(stick), 1);

    // Called directly rather than through a simulated finger, so only the controller's own
    // reaction is tested.
    stick->OnTouchStart({100, 100, 0});
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("analog.touched"), 1);
    test.Run(0.1f); // half-way along the ease
    // The fade-in starts from 0 although the stick was already showing at 0.5, so half-way the
    // alpha is near 0.25.
    EXPECT_NEAR(backgroundAlpha(stick), 0.25f, 0.03f);
    test.Run(0.2f);
    EXPECT_FLOAT_EQ(backgroundAlpha(stick), 0.5f);
    EXPECT_FLOAT_EQ(gaugeAlpha(stick), 1);

    stick->OnTouchEnd();
    test.Run(0.3f);
    EXPECT_FLOAT_EQ(backgroundAlpha(stick), 0);
    EXPECT_FLOAT_EQ(gaugeAlpha(stick), 0);

    // The stored touch mark now applies, so the new stick is invisible before anyone touches it.
    auto* next = Build();
    EXPECT_FLOAT_EQ(backgroundAlpha(next), 0);
    EXPECT_FLOAT_EQ(gaugeAlpha(next), 0);
}

TEST_F(FadingAnalogControllerTest, ATouchEndReplacesTheRunningFade) {
    auto* stick = Build();
    stick->OnTouchStart({100, 100, 0});
    test.Frames(3);
    // Copied now because the touch end puts another animation in this field; the copy shows what
    // became of the first one.
    auto fadeIn = stick->currentAnimation;
    stick->OnTouchEnd();
    test.Frame();
    EXPECT_EQ(fadeIn.Get(), nullptr);
    EXPECT_NE(stick->currentAnimation.Get(), nullptr);
    test.Run(0.5f);
    EXPECT_FLOAT_EQ(backgroundAlpha(stick), 0);
}

} // namespace
