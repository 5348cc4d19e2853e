/*
 * Drives buttons and a toggle with simulated touches and mouse input and checks which listeners
 * run. The fixture places one button on the canvas, and the tests press and release at chosen
 * points, with frames in between so that the UI can handle the input. Besides clicks they cover
 * listener removal, interactability, the pressed tint and the toggle's mark.
 */
#include "engine/ui/Button.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UITest.h"
#include "tests/support/UIBoxes.h"

using namespace Engine;
using Testing::ImageBox;

namespace {

class ButtonTest : public UITesting::UITest {
protected:
    // The box starts at 100, 100 and measures 200 by 80, so the tests use (150, 120) as a point on
    // the button and (600, 600) as one outside it.
    ButtonTest() {
        object = ImageBox("button", canvas->gameObject(), 100, 100, 200, 80);
        button = object->AddComponent<Button>();
        test.Frame();
    }

    GameObject* object;
    Button* button;
    std::vector<std::string> calls;
};

TEST_F(ButtonTest, AClickCallsTheListenersInTheOrderTheyWereAdded) {
    button->onClick.AddListener([this] { calls.push_back("first"); });
    button->onClick.AddListener([this] { calls.push_back("second"); });
    Tap({150, 120});
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));

    // Remove every listener, then add one: only that one runs.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([this] { calls.push_back("only"); });
    Tap({150, 120});
    // The list is not cleared between the taps, so exactly one new entry proves that the earlier
    // listeners are gone.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "only"}));
}

TEST_F(ButtonTest, ListenersBoundToAMethodAreRemovedWithAFreshBinding) {
    struct Counter {
        int clicks = 0;
        void OnClick() { ++clicks; }
    } counter;
    // The two Bind calls make separate callbacks, so removal has to match them by object and
    // method. The count stays at 1 because the second tap finds no listener.
    button->onClick.AddListener(Callback<void()>::Bind(&counter, &Counter::OnClick));
    Tap({150, 120});
    button->onClick.RemoveListener(Callback<void()>::Bind(&counter, &Counter::OnClick));
    Tap({150, 120});
    EXPECT_EQ(counter.clicks, 1);
}

TEST_F(ButtonTest, OnlyAPressAndReleaseOnTheSameInteractableButtonClicks) {
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    // Pressed on the button, released outside it.
    int finger = input().BeginTouch({150, 120});
    // A frame after each step lets the press, the move and the release be handled as separate
    // events.
    test.Frame();
    input().MoveTouch(finger, {600, 600});
    test.Frame();
    input().EndTouch(finger, {600, 600});
    test.Frame();
    EXPECT_EQ(clicks, 0);

    // Pressed outside, released on it.
    finger = input().BeginTouch({600, 600});
    test.Frame();
    input().EndTouch(finger, {150, 120});
    test.Frame();
    EXPECT_EQ(clicks, 0);

    button->SetInteractable(false);
    Tap({150, 120});
    EXPECT_EQ(clicks, 0);

    button->SetInteractable(true);
    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    // The group sits on the canvas above the button, whose own flag is on again, so an ancestor
    // alone is enough to block it. IsInteractable takes both into account.
    group->interactable = false;
    Tap({150, 120});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->IsInteractable());

    group->interactable = true;
    // One click in total also shows that the blocked taps were not saved up for later.
    Tap({150, 120});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, TheMouseClicksAsAFinger) {
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    input().MoveMouse({150, 120});
    // Press and release come with no frame between them, so the click must survive even though the
    // mouse is already up when the next frame runs.
    input().SetMouseButton(0, true);
    input().SetMouseButton(0, false);
    test.Frames(2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ThePressedButtonIsTintedWithoutChangingItsColour) {
    Image* image = object->GetComponent<Image>();
    // The tint goes to the renderer's colour, and the image's own red must stay. Only the settled
    // tint is checked, ten frames after the press and again after the release.
    image->color = Color(1, 0, 0, 1);
    int finger = input().BeginTouch({150, 120});
    test.Frames(10);
    EXPECT_EQ(image->rendererColor(), button->colors.pressedColor);
    EXPECT_EQ(image->color, Color(1, 0, 0, 1));
    input().EndTouch(finger, {150, 120});
    test.Frames(10);
    EXPECT_EQ(image->rendererColor(), Color::white());
}

TEST_F(ButtonTest, AToggleFlipsOnClickAndShowsItsMark) {
    auto* box = ImageBox("toggle", canvas->gameObject(), 500, 500, 40, 40);
    // The mark is a child of the box and covers the tapped point as well, so the click has to
    // reach the toggle through it.
    auto* mark = ImageBox("mark", box, 5, 5, 30, 30)->GetComponent<Image>();
    auto* toggle = box->AddComponent<Toggle>();
    toggle->graphic = mark;
    std::vector<bool> values;
    toggle->onValueChanged.AddListener([&](bool on) { values.push_back(on); });
    test.Frame();
    Tap({510, 510});
    Tap({510, 510});
    // The first value is false because the toggle starts switched on.
    EXPECT_EQ(values, (std::vector<bool>{false, true}));
    // The mark follows the new value at once, while the count of 2 shows that no listener was
    // called.
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(mark->IsEnabled());
    EXPECT_EQ(values.size(), 2u);
}

} // namespace
