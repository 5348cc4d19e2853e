#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/PointerRecorder.h"
#include "tests/engine/ui/UITest.h"
#include "tests/support/UIBoxes.h"

using namespace Engine;
using Testing::Box;
using Testing::ImageBox;
using UITesting::PointerRecorder;

namespace {

class PointerEventsTest : public UITesting::UITest {
protected:
    GameObject* Recorded(const std::string& name, float x, float y) {
        auto* o = ImageBox(name, canvas->gameObject(), x, y, 100, 100);
        o->AddComponent<PointerRecorder>(&log);
        return o;
    }
    std::vector<std::string> log;
};

TEST_F(PointerEventsTest, EachFingerIsItsOwnPointer) {
    Recorded("left", 0, 0);
    Recorded("right", 500, 0);
    int a = input().BeginTouch({50, 50});
    int b = input().BeginTouch({550, 50});
    test.Frame();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    input().EndTouch(a, {50, 50});
    test.Frame();
    // A new finger takes the lowest free id once the old one is gone.
    int c = input().BeginTouch({50, 50});
    test.Frame();
    EXPECT_EQ(c, 0);
    input().EndTouch(b, {550, 50});
    input().EndTouch(c, {50, 50});
    test.Frame();
    EXPECT_EQ(log, (std::vector<std::string>{
                       "left enter 0", "left down 0", "right enter 1", "right down 1",             // frame 1
                       "left up 0", "left click 0", "left exit 0",                                 // frame 2
                       "left enter 0", "left down 0",                                              // frame 3
                       "right up 1", "right click 1", "right exit 1", "left up 0", "left click 0", // frame 4
                       "left exit 0"}));
}

TEST_F(PointerEventsTest, AFingerEntersAndLeavesWhatItSlidesOver) {
    Recorded("a", 0, 0);
    Recorded("b", 200, 0);
    int f = input().BeginTouch({50, 50});
    test.Frame();
    input().MoveTouch(f, {250, 50});
    test.Frame();
    input().EndTouch(f, {250, 50});
    test.Frame();
    // The press stays with "a": its up goes there, and no click as the release is over "b"; the
    // drag handler "a" also starts dragging once the finger has moved far enough.
    EXPECT_EQ(log,
              (std::vector<std::string>{"a enter 0", "a down 0", "a exit 0", "b enter 0", "a begin-drag 0",
                                        "a drag 0", "a up 0", "a end-drag 0", "b exit 0"}));
}

TEST_F(PointerEventsTest, DraggingStartsPastTheThreshold) {
    Recorded("a", 0, 0);
    int f = input().BeginTouch({10, 10});
    test.Frame();
    input().MoveTouch(f, {15, 10}); // 5 px: not yet
    test.Frame();
    input().MoveTouch(f, {25, 10});
    test.Frame();
    input().MoveTouch(f, {30, 10});
    test.Frame();
    input().EndTouch(f, {30, 10});
    test.Frame();
    // Press and drag on the same object: the press is kept, so the release still clicks.
    EXPECT_EQ(log, (std::vector<std::string>{"a enter 0", "a down 0", "a begin-drag 0", "a drag 0",
                                             "a drag 0", "a up 0", "a click 0", "a end-drag 0", "a exit 0"}));
}

TEST_F(PointerEventsTest, DraggingAScrollViewTakesThePressFromItsButtons) {
    // A 200 x 200 viewport over a 200 x 600 content scrolled to its top.
    auto* view = ImageBox("view", canvas->gameObject(), 0, 0, 200, 200);
    view->AddComponent<RectMask2D>();
    auto* content = Box("content", view, 0, -400, 200, 600);
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content = GetRectTransform(content);
    scroll->horizontal = false;
    int clicks = 0;
    auto* item = ImageBox("item", content, 0, 500, 200, 100);
    item->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    test.Frame();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);

    // The drag starts 10 px up, then moves the content another 100 px up.
    int f = input().BeginTouch({100, 150});
    test.Frame();
    input().MoveTouch(f, {100, 160});
    test.Frame();
    input().MoveTouch(f, {100, 260});
    test.Frame();
    input().EndTouch(f, {100, 260});
    test.Frame();
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(GetRectTransform(content)->anchoredPosition().y, -300, 1e-3);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.75f, 1e-4);

    // Clamped at the ends.
    scroll->SetVerticalNormalizedPosition(-3);
    EXPECT_NEAR(GetRectTransform(content)->anchoredPosition().y, 0, 1e-3);
    // Outside the viewport the item is masked out: not hit there.
    EXPECT_EQ(TopAt({100, 550}), "none");
    scroll->SetVerticalNormalizedPosition(1);
    EXPECT_EQ(TopAt({100, 150}), "item");
}

} // namespace
