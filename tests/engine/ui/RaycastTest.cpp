/*
 * Checks which graphic the pointer hits and which objects then receive its events. The first test
 * runs a table of scene changes, each against a new scene in its own runtime, and compares the
 * name of the topmost hit. The second taps nested objects and compares the logged events, first
 * with a handler only on the parent and then on both.
 */
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/PointerRecorder.h"
#include "tests/engine/ui/UITest.h"
#include "tests/support/UIBoxes.h"

#include <functional>

using namespace Engine;
using Testing::Box;
using Testing::ImageBox;
using UITesting::PointerRecorder;

namespace {

class RaycastTest : public UITesting::UITest {};

// Two canvases: "Other" (order 0, enabled first) holds "over", covering the screen; "Main" (order
// 1) holds two overlapping images "low" and "high" (the later sibling). Each case changes the
// scene and names what the pointer at (150, 150) hits.
class Refuse : public Component, public ICanvasRaycastFilter {
public:
    // Refuses whatever point it is given, so an image carrying it while enabled cannot be hit and
    // the pointer reaches what lies below.
    bool IsRaycastLocationValid(const Vector2&) override { return false; }
};

// The parts of a scene that a case may alter. The pointers refer to objects of the current runtime
// and are valid only for one pass of the loop.
struct Scene {
    GameObject* low;
    GameObject* high;
    Canvas* main;
    Canvas* other;
};

TEST(RaycastOrderTest, TheTopmostEligibleGraphicIsHit) {
    using UITesting::UITest;
    struct Case {
        const char* name;
        std::function<void(Scene&)> change;
        const char* hit;
    };
    const Case cases[] = {
        {"later sibling on top", [](Scene&) {}, "high"},
        {"reordered siblings", [](Scene& s) { s.high->SetAsFirstSibling(); }, "low"},
        {"a child of the lower sibling stays below the later sibling",
         [](Scene& s) { Testing::ImageBox("child", s.low, 0, 0, 300, 300); }, "high"},
        {"a child above its parent", [](Scene& s) { Testing::ImageBox("child", s.high, 0, 0, 300, 300); },
         "child"},
        {"inactive object ignored", [](Scene& s) { s.high->SetActive(false); }, "low"},
        {"disabled graphic ignored", [](Scene& s) { s.high->GetComponent<Image>()->SetEnabled(false); },
         "low"},
        {"raycastTarget off ignored", [](Scene& s) { s.high->GetComponent<Image>()->raycastTarget = false; },
         "low"},
        {"a raycast filter refusing the point", [](Scene& s) { s.high->AddComponent<Refuse>(); }, "low"},
        {"a disabled filter refuses nothing",
         [](Scene& s) { s.high->AddComponent<Refuse>()->SetEnabled(false); }, "high"},
        {"a group not blocking raycasts lets the pointer through",
         [](Scene& s) { s.high->AddComponent<CanvasGroup>()->blocksRaycasts = false; }, "low"},
        {"a group ignoring its parents blocks again",
         [](Scene& s) {
             // This group lets the pointer through the whole "Main" canvas. The group on "high"
             // ignores it and blocks by default, so "high" is hit again while "low" stays
             // transparent.
             s.main->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
             s.high->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
         },
         "high"},
        {"a higher sorting order wins over a later canvas", [](Scene& s) { s.main->sortingOrder = -1; },
         "over"},
        {"equal orders: the canvas enabled later is on top", [](Scene& s) { s.main->sortingOrder = 0; },
         "high"},
        {"a canvas without raycaster is not hit",
         [](Scene& s) {
             // With order -1 "Main" lies under "Other", whose image fills the screen. Only the
             // disabled raycaster on "Other" lets the pointer get down to "high".
             s.main->sortingOrder = -1;
             s.other->gameObject()->GetComponent<GraphicRaycaster>()->SetEnabled(false);
         },
         "high"},
        {"outside the images",
         [](Scene& s) {
             // Moves both images away from (150, 150). The "layer" between them and the canvas has
             // no graphic to hit, so the pointer falls through to the canvas below.
             GetRectTransform(s.low)->SetAnchoredPosition({500, 500});
             GetRectTransform(s.high)->SetAnchoredPosition({500, 500});
         },
         "over"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // A new runtime for each case keeps one case's changes from leaking into the next. It is
        // also why this is a plain test without the fixture, which brings a runtime of its own.
        Testing::TestRuntime test;
        auto* events = GameObject::Create("EventSystem");
        events->AddComponent<EventSystem>();
        events->AddComponent<StandaloneInputModule>();
        Scene scene;
        // Created before "Main", so it is enabled first. The case with equal sorting orders
        // depends on that sequence.
        scene.other = UITest::MakeCanvasFor("Other", 0);
        Testing::ImageBox("over", scene.other->gameObject(), 0, 0, 1280, 1024);
        scene.main = UITest::MakeCanvasFor("Main", 1);
        auto* layer = Testing::Box("layer", scene.main->gameObject(), 0, 0, 1280, 1024);
        // "low" covers 100 to 200 on both axes and "high" 120 to 220. They overlap from 120 to
        // 200, so (150, 150) is inside both and only the order decides.
        scene.low = Testing::ImageBox("low", layer, 100, 100, 100, 100);
        scene.high = Testing::ImageBox("high", layer, 120, 120, 100, 100);
        k.change(scene);
        test.Frame();
        EXPECT_EQ(UITest::TopAt({150, 150}), k.hit);
    }
}

TEST_F(RaycastTest, EventsBubbleToTheNearestHandlerAndEnterExitFollowTheTree) {
    std::vector<std::string> log;
    auto* panel = Box("panel", canvas->gameObject(), 0, 0, 400, 400);
    panel->AddComponent<PointerRecorder>(&log);
    auto* icon = ImageBox("icon", panel, 10, 10, 50, 50);
    Tap({20, 20});
    // The image has no handler: down, up and click go to the panel; enter and exit reach every
    // object from the hit up to the scene root that has a handler (here only the panel).
    EXPECT_EQ(log, (std::vector<std::string>{"panel enter 0", "panel down 0", "panel up 0", "panel click 0",
                                             "panel exit 0"}));

    log.clear();
    // Now the hit object has a handler itself, so down, up and click stop there and no longer
    // reach the panel. Enter and exit still go to both, the child first.
    icon->AddComponent<PointerRecorder>(&log);
    Tap({20, 20});
    EXPECT_EQ(log, (std::vector<std::string>{"icon enter 0", "panel enter 0", "icon down 0", "icon up 0",
                                             "icon click 0", "icon exit 0", "panel exit 0"}));
}

} // namespace
