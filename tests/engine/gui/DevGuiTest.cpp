/*
 * Drives the immediate-mode developer interface through whole frames. A Panel component runs the
 * test's callback in the GUI pass, the items drawn are recorded for the last frame, and a test
 * looks them up to find where to tap or what was shown. Input is queued between frames, so an item
 * must be drawn once before it can be found and a tap needs further frames to take effect. One
 * separate test covers stack traces.
 */
#include "engine/gui/DevGui.h"
#include "engine/input/InputSystem.h"
#include "engine/log/StackTrace.h"
#include "engine/object/GameObject.h"
#include "tests/support/TestRuntime.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>

using namespace Engine;
namespace Gui = Engine::DevGui;

namespace {

class Panel : public Component {
public:
    // Empty until a test sets it, in which case the pass draws nothing. It often captures test
    // locals by reference, so no frame may run after those go out of scope.
    std::function<void()> draw;

protected:
    void OnGUI() override {
        if (draw) {
            draw();
        }
    }
};

class DevGuiTest : public ::testing::Test {
protected:
    DevGuiTest() { panel = GameObject::Create("Panel")->AddComponent<Panel>(); }

    // A tap at a point of the screen: down in one frame, up in the next.
    void Tap(const Vector2& at) {
        // A touch event applies at the start of the next frame, hence a frame after each half. The
        // last frame lets the ended touch disappear before the test goes on.
        InputSystem& input = InputSystem::Get();
        const int finger = input.BeginTouch(at);
        test.Frame();
        input.EndTouch(finger, at);
        test.Frame();
        test.Frame();
    }
    Vector2 Where(Gui::Item::Kind kind, const std::string& text) {
        // Searches the items of the last frame. A missing item fails the test but yields the zero
        // point, so the rest still runs.
        std::optional<Vector2> at = Gui::FindItem(kind, text);
        EXPECT_TRUE(at) << text;
        return at.value_or(Vector2{});
    }

    Testing::TestRuntime test;
    // Set in the constructor body, when the runtime above it already exists to hold the object.
    Panel* panel;
};

TEST_F(DevGuiTest, ATapOnAButtonPressesItOnceAndATapBesideItDoesNot) {
    int pressedA = 0, pressedB = 0;
    panel->draw = [&] {
        Gui::BeginArea("window", Rect(10, 10, 600, 400), true);
        Gui::BeginRow();
        // Adding up the results rather than storing a flag makes a press reported in two frames
        // count as 2 and fail.
        pressedA += Gui::Button("First", {200, 80}) ? 1 : 0;
        pressedB += Gui::Button("Second", {200, 80}) ? 1 : 0;
        Gui::EndRow();
        Gui::Label("A label under them");
        Gui::EndArea();
    };
    test.Frames(2);
    const Vector2 first = Where(Gui::Item::Kind::Button, "First");
    const Vector2 second = Where(Gui::Item::Kind::Button, "Second");
    const Vector2 label = Where(Gui::Item::Kind::Label, "A label under them");
    // A row lays its items side by side; the label comes under it (screen Y grows upwards).
    EXPECT_FLOAT_EQ(first.y, second.y);
    EXPECT_GT(second.x, first.x + 150);
    // The button is 80 high, so a label centre more than 40 below its centre lies past its lower
    // edge.
    EXPECT_LT(label.y, first.y - 40);
    // The area's first item sits inside it, from the top-left corner of a 1280 x 1024 screen.
    EXPECT_GT(first.x, 10);
    EXPECT_LT(first.x, 250);
    // The area starts 10 below the top, at screen Y 1014. Half a button lower is 974, which leaves
    // 90 for title and padding before the limit of 884.
    EXPECT_GT(first.y, 1024 - 140);

    Tap(second);
    EXPECT_EQ(pressedA, 0);
    EXPECT_EQ(pressedB, 1);
    Tap(label);
    Tap({1200, 100});
    EXPECT_EQ(pressedA + pressedB, 1);
}

TEST_F(DevGuiTest, AFieldTakesTypedTextAndBackspaceOnceTapped) {
    std::string text = "ab";
    panel->draw = [&] {
        Gui::BeginArea("window", Rect(0, 0, 500, 200), false);
        Gui::TextField("name", text, 300);
        Gui::EndArea();
    };
    test.Frames(2);
    // The tap gives the field the keyboard; the typed text is then appended to what it held.
    Tap(Where(Gui::Item::Kind::TextField, "name"));
    InputSystem& input = InputSystem::Get();
    input.TypeText("cd");
    test.Frame();
    EXPECT_EQ(text, "abcd");
    input.SetKey(KeyCode::Backspace, true);
    test.Frame();
    input.SetKey(KeyCode::Backspace, false);
    test.Frames(2);
    EXPECT_EQ(text, "abc");
}

TEST_F(DevGuiTest, NothingIsLaidOutOutsideTheGuiPassOrInAFrameThatDrewNothing) {
    EXPECT_FALSE(Gui::InPass());
    // Outside the pass a button returns false and, as the lookup further down shows, leaves no
    // item behind.
    EXPECT_FALSE(Gui::Button("Outside"));
    panel->draw = [] {
        EXPECT_TRUE(Gui::InPass());
        Gui::BeginArea("window", Rect(0, 0, 300, 100), false);
        Gui::Button("Inside");
        Gui::EndArea();
    };
    test.Frame();
    EXPECT_TRUE(Gui::FindItem(Gui::Item::Kind::Button, "Inside"));
    EXPECT_FALSE(Gui::FindItem(Gui::Item::Kind::Button, "Outside"));
    panel->draw = nullptr;
    test.Frame();
    EXPECT_TRUE(Gui::LastFrameItems().empty());
}

TEST_F(DevGuiTest, APassThatLeavesGroupsOpenIsClosedWithAnErrorAndTheNextFrameWorks) {
    bool leaveOpen = true;
    panel->draw = [&] {
        Gui::BeginArea("window", Rect(0, 0, 300, 300), false);
        // With the area this makes the two open groups that the error message counts.
        Gui::BeginColumn(true);
        Gui::Button("Kept");
        if (!leaveOpen) {
            Gui::EndColumn();
            Gui::EndArea();
        }
    };
    Testing::LogCapture log;
    test.Frame();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "DevGui: 2 group(s) left open by the GUI pass"));
    leaveOpen = false;
    test.Frames(2);
    EXPECT_TRUE(Gui::FindItem(Gui::Item::Kind::Button, "Kept"));
}

TEST_F(DevGuiTest, AnOverlayBoxIsRecordedAtItsRectangleInScreenCoordinates) {
    // GUI rectangles count Y from the top and screen ones from the bottom: a top of 922 and a
    // height of 102 reach 1024, so the screen Y is 0.
    panel->draw = [] { Gui::OverlayBox(Rect(0, 1024 - 102, 1280, 102), "Warning", Color(1, 0, 0, 0.5f)); };
    test.Frame();
    ASSERT_EQ(Gui::LastFrameItems().size(), 1u);
    const Rect box = Gui::LastFrameItems()[0].screenRect;
    EXPECT_FLOAT_EQ(box.y, 0);
    EXPECT_FLOAT_EQ(box.height, 102);
    EXPECT_FLOAT_EQ(box.width, 1280);
}

TEST(StackTraceTest, HoldsOneLinePerFrameOfTheCaller) {
    const std::string trace = CurrentStackTrace();
    EXPECT_GE(std::count(trace.begin(), trace.end(), '\n'), 3);
    const std::string shortTrace = CurrentStackTrace(0, 2);
    // The second argument caps the number of lines.
    EXPECT_LE(std::count(shortTrace.begin(), shortTrace.end(), '\n'), 2);
}

} // namespace
