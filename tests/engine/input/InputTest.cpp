/*
 * Feeds raw events to InputSystem and reads the outcome through the static Input calls, as game
 * code would. Events wait until the next frame starts, so a test queues them, steps a frame and
 * then checks. Phases, deltas and the down and up flags describe a single frame and change with
 * the next step.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class InputTest : public ::testing::Test {
protected:
    InputSystem& input() { return InputSystem::Get(); }
    // Collects the phases in touch order, so one comparison checks both how many touches there are
    // and their state.
    std::vector<TouchPhase> Phases() {
        std::vector<TouchPhase> phases;
        for (const Touch& t : Input::touches()) {
            phases.push_back(t.phase);
        }
        return phases;
    }
    Testing::TestRuntime test;
};

TEST_F(InputTest, ATouchGoesThroughItsPhasesOneFrameAtATime) {
    int finger = input().BeginTouch({10, 20});
    EXPECT_EQ(Input::touchCount(), 0); // events apply at the start of the next frame
    test.Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, finger);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    test.Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    input().MoveTouch(finger, {15, 20});
    // Two moves in one frame merge: from (10, 20) to (18, 25) the delta is (8, 5), not just the
    // last step of (3, 5).
    input().MoveTouch(finger, {18, 25});
    test.Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(8, 5));
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(18, 25));
    input().EndTouch(finger, {18, 25});
    test.Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    test.Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    // An ended touch stays readable for one frame; after that its index is out of range and
    // throws.
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

TEST_F(InputTest, ATapWithinOneFrameIsNotLost) {
    int finger = input().BeginTouch({1, 1});
    // Press and release are queued together, yet the release is held back a frame. Otherwise code
    // that polls once per frame would miss the tap.
    input().EndTouch(finger, {1, 1});
    input().SetMouseButton(1, true);
    input().SetMouseButton(1, false);
    input().SetKey(KeyCode::Alpha3, true);
    input().SetKey(KeyCode::Alpha3, false);
    test.Frame();
    EXPECT_EQ(Phases(), std::vector<TouchPhase>{TouchPhase::Began});
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButtonUp(1));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Alpha3));
    EXPECT_TRUE(Input::GetKey(KeyCode::Alpha3));
    test.Frame();
    EXPECT_EQ(Phases(), std::vector<TouchPhase>{TouchPhase::Ended});
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Alpha3));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Alpha3));
    test.Frame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Alpha3));
}

TEST_F(InputTest, TheMouseActsAsTheLowestFreeFinger) {
    int real = input().BeginTouch({5, 5});
    input().MoveMouse({100, 200});
    // Finger 0 is taken by the real touch, so the held left button becomes finger 1 at the mouse
    // position.
    input().SetMouseButton(0, true);
    test.Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(real, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(100, 200));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(100, 200, 0));
    input().MoveMouse({110, 190});
    test.Frame();
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, Vector2(10, -10));
    // The axis gives a tenth of the pixel movement: 10 to the right is 1, 10 down is -1.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -1);
    input().SetMouseButton(0, false);
    test.Frame();
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, KeyboardAxesEaseTowardsTheirDirection) {
    input().SetKey(KeyCode::D, true);
    test.Frames(10); // 1/6 s at 3 units per second
    // Ten frames of 1/60 s at 3 per second give 0.5, while the raw axis jumps straight to 1.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-4);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1);
    // Reversing snaps through zero.
    input().SetKey(KeyCode::D, false);
    input().SetKey(KeyCode::LeftArrow, true);
    test.Frame();
    // The old 0.5 is dropped at once and one frame adds 3/60 the other way, giving -0.05. Easing
    // down from 0.5 would have left 0.45.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.05f, 1e-4);
    input().SetKey(KeyCode::LeftArrow, false);
    test.Frames(2);
    // The remaining 0.05 is used up within a frame, and the axis stops at exactly 0 instead of
    // overshooting. Unknown axis names read 0 as well.
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
    EXPECT_EQ(Input::GetAxis("Vertical"), 0);
    EXPECT_EQ(Input::GetAxis("No such axis"), 0);
}

TEST_F(InputTest, ReleasingEverythingCancelsHeldFingers) {
    int finger = input().BeginTouch({1, 1});
    input().SetKey(KeyCode::W, true);
    test.Frame();
    // Held touches end as Canceled rather than Ended, so game code can tell an interruption from a
    // finished tap.
    input().ReleaseAll();
    test.Frame();
    EXPECT_EQ(Input::GetTouch(0).fingerId, finger);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
}

} // namespace
