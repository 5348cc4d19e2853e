/*
 * Checks a hold button's list of fingers and the callbacks it raises, the fade of its image, and
 * the colours it derives from a managed one. Build makes the scene, connects the recorders and
 * runs a frame; the tests then play touches and frames and compare the button's state. Callbacks
 * of the three kinds go into one list, so their order relative to each other is checked as well.
 * The colour test makes its own scene because it needs managers beside the button.
 */
#include "gameplay/gameui/SimpleRepeatButton.h"

#include "core/managers/ManagersContainer.h"
#include "engine/callback/Callback.h"
#include "engine/ui/PointerEventData.h"
#include "tests/gameplay/gameui/HoldControlsScene.h"
#include "ui/colors/ColorManager.h"
#include "ui/colors/ColorRepeater.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using Common::GameUI::SimpleRepeatButton;
using GameUITesting::input;

namespace {

class SimpleRepeatButtonTest : public ::testing::Test {
protected:
    // A 100 x 100 button at the canvas' bottom-left corner, fading from white to black.
    void Build(float fadeDuration = 0.1f) {
        GameUITesting::BuildHoldScene([&](Engine::GameObject* canvas) {
            button =
                GameUITesting::ImageBox("Button", canvas, 0, 0, 100, 100)->AddComponent<SimpleRepeatButton>();
            button->pressedColor = Engine::Color::black();
            button->fadeDuration = fadeDuration;
        });
        // The recorders are connected before the first frame runs, so the list holds the calls
        // from that frame on.
        button->onFingerDown.Connect(Record("down"));
        button->onFingerUp.Connect(Record("up"));
        button->onFingerStay.Connect(Record("stay"));
        test.Frame();
    }
    // The label is captured by value because the argument is a temporary that is gone before the
    // first call. Finger 1 going down under the label "down" is stored as "down 1".
    Engine::Callback<void(int32_t)> Record(const std::string& what) {
        return Engine::Callback<void(int32_t)>::FromLambda(
            [this, what](int32_t id) { calls.push_back(what + " " + std::to_string(id)); });
    }
    // Red alone measures the fade, since it runs from 1 for the white base to 0 for the black
    // pressed colour.
    float imageRed() const { return button->image.Get()->color.r; }

    Testing::TestRuntime test;
    SimpleRepeatButton* button = nullptr;
    std::vector<std::string> calls;
};

TEST_F(SimpleRepeatButtonTest, StaysPressedUntilTheLastFingerLifts) {
    Build();
    int first = input().BeginTouch({10, 10});
    int second = input().BeginTouch({90, 90});
    test.Frame();
    EXPECT_TRUE(button->pressed());
    EXPECT_EQ(button->fingerIds(), (std::vector<int32_t>{first, second}));
    // The named finger is the latest one to go down, while fingerIds keeps all holders in the
    // order they came.
    EXPECT_EQ(button->fingerId(), second);

    input().EndTouch(first, {10, 10});
    test.Frame();
    EXPECT_TRUE(button->pressed());
    EXPECT_EQ(button->fingerIds(), (std::vector<int32_t>{second}));
    // No finger is named until a new one goes down, though the button stays held.
    EXPECT_EQ(button->fingerId(), -1);

    // An up for a pointer the button never had changes nothing but the named finger.
    Engine::PointerEventData stranger;
    stranger.pointerId = 7;
    // Called directly, with no touch behind it. The up callback still fires with the unknown id,
    // which is the "up 7" in the list below.
    button->OnPointerUp(stranger);
    EXPECT_TRUE(button->pressed());

    input().EndTouch(second, {90, 90});
    test.Frame();
    EXPECT_FALSE(button->pressed());
    EXPECT_TRUE(button->fingerIds().empty());
    // A frame with no finger left, to show that no stay follows the last up.
    test.Frame();
    // A stay comes once per frame and not once per finger: with two fingers down there is a single
    // "stay 1". It carries the named finger, hence -1 while finger 1 is still holding.
    EXPECT_EQ(calls, (std::vector<std::string>{"down 0", "down 1", "stay 1", // both fingers down
                                               "up 0", "stay -1",            // the first lifts
                                               "up 7",                       // the stranger
                                               "up 1"}));                    // the last lifts
}

TEST_F(SimpleRepeatButtonTest, APressFadesToThePressedColourOverAtLeastATenthOfASecond) {
    Build(0); // a fade of 0 counts as 0.1 s
    EXPECT_FLOAT_EQ(imageRed(), 1);
    int finger = input().BeginTouch({50, 50});
    // The press frame starts the fade; each 25 ms frame goes a quarter of the way.
    for (float expected : {1.0f, 0.75f, 0.5f, 0.25f, 0.0f, 0.0f}) {
        // Four frames of 0.025 s after the press frame add up to the 0.1 s minimum and reach 0;
        // the sixth value shows that the colour then stays there.
        test.Frame(0.025);
        EXPECT_NEAR(imageRed(), expected, 1e-4) << "while held";
    }
    input().EndTouch(finger, {50, 50});
    test.Frame(0.025);
    // The fade always starts from the base colour, so a release is back there at once.
    EXPECT_FLOAT_EQ(imageRed(), 1);
}

TEST_F(SimpleRepeatButtonTest, DeactivationAndApplicationPauseDropTheHeldFingers) {
    Build();
    input().BeginTouch({50, 50});
    test.Frame();
    ASSERT_TRUE(button->pressed());
    test.runtime().SetApplicationPaused(true);
    // No frame runs between the pause and this check, so the fingers must be dropped within the
    // call itself. The same holds for SetActive below.
    EXPECT_FALSE(button->pressed());
    EXPECT_TRUE(button->fingerIds().empty());

    test.runtime().SetApplicationPaused(false);
    // The first touch was never ended, so a new one is needed to show that the button can be
    // pressed again after the pause.
    input().BeginTouch({60, 60});
    test.Frame();
    ASSERT_TRUE(button->pressed());
    button->gameObject()->SetActive(false);
    EXPECT_FALSE(button->pressed());
    EXPECT_TRUE(button->fingerIds().empty());
    EXPECT_EQ(button->fingerId(), -1);
}

TEST(SimpleRepeatButtonColorsTest, ManagedColoursComeFromTheNamedColourTintedForThePress) {
    Testing::TestRuntime test;
    auto category = std::make_shared<GameUI::ColorRepeater>("accent");
    category->SetColor({0.8f, 0.6f, 0.4f, 1});
    SimpleRepeatButton* button = nullptr;
    GameUITesting::BuildHoldScene([&](Engine::GameObject* canvas) {
        auto* managers = Engine::GameObject::Create("Managers");
        managers->AddComponent<Common::Managers::ManagersContainer>();
        Engine::GameObject::Create("ColorManager", managers)->AddComponent<GameUI::ColorManager>();
        button =
            GameUITesting::ImageBox("Button", canvas, 0, 0, 100, 100)->AddComponent<SimpleRepeatButton>();
        button->useColorManager = true;
        button->colorCategory = category;
        button->tintColor = {0.5f, 0.5f, 0.5f, 0.5f};
    });
    test.Frame();
    // The tint multiplies each channel, alpha included: 0.8, 0.6, 0.4 and 1 times 0.5 give 0.4,
    // 0.3, 0.2 and 0.5.
    const Engine::Color expectedPressed{0.4f, 0.3f, 0.2f, 0.5f};
    EXPECT_EQ(button->baseColor, category->color());
    EXPECT_EQ(button->pressedColor, expectedPressed);
    EXPECT_EQ(button->image.Get()->color, category->color());
}

} // namespace
