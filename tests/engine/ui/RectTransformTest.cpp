/*
 * Checks how anchors, pivot, size and offsets turn into rectangles, in canvas units and in world
 * space. One test lays out a table of elements under a scaled canvas and compares them with
 * formulas at two screen sizes. The others work on a default canvas of 1280 x 1024 and check that
 * offsets agree with sizes, and that world positions agree with anchored ones when parents change.
 * Layout is read straight after the setters, and a frame is run only when the screen size changes.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "tests/support/TestRuntime.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Engine;

namespace {

// sizeDelta is added to the span between the anchors, so it is the full size when they coincide
// and a negative value insets when they are apart. anchoredPosition places the pivot relative to
// the anchors.
struct Layout {
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
};

// Size and position are written last, so they end up as the table gives them whatever the anchor
// and pivot setters do to them.
void Apply(RectTransform& rt, const Layout& l) {
    rt.SetAnchorMin(l.anchorMin);
    rt.SetAnchorMax(l.anchorMax);
    rt.SetPivot(l.pivot);
    rt.SetSizeDelta(l.sizeDelta);
    rt.SetAnchoredPosition(l.anchoredPosition);
}

// Expected rectangle of an element in canvas units from the canvas's bottom-left corner, given the
// canvas size.
using Expected = std::function<Rect(Vector2 canvas)>;

struct Case {
    const char* name;
    Layout layout;
    // Set, the element is the child of a full-canvas element inset by (10, 20) - (30, 40).
    bool nested;
    // A function and not a fixed rectangle, because the same element is checked at canvas sizes of
    // 1280 x 1024 and 2560 x 1024.
    Expected expected;
};

class RectTransformTest : public ::testing::Test {
protected:
    void SetScreen(int width, int height) {
        test.runtime().device().screenWidth = width;
        test.runtime().device().screenHeight = height;
        // The scale factor follows the new screen size once a frame has run, so callers can read
        // the layout straight away.
        test.Frame();
    }

    Testing::TestRuntime test;
};

TEST_F(RectTransformTest, LaysOutUnderAnExpandingScalerAtTwoScreenSizes) {
    auto* root = CreateUIObject("Canvas");
    auto* canvas = root->AddComponent<Canvas>();
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
    scaler->SetReferenceResolution({1280, 1024});

    auto* inset = CreateUIObject("Inset", root);
    auto* insetRt = GetRectTransform(inset);
    insetRt->SetAnchorMin({0, 0});
    insetRt->SetAnchorMax({1, 1});
    insetRt->SetOffsetMin({10, 20});
    // The maximum offset is measured from the upper right anchor, so negative values pull inwards.
    // The inset starts at (10, 20) and is 40 narrower and 60 lower than the canvas.
    insetRt->SetOffsetMax({-30, -40});

    // On a 1280 x 1024 canvas the first case puts the pivot at (650, 532), and half the size less
    // gives a corner at (550, 482). In the fourth the upper right corner is 5 inside the canvas
    // and the size is 20 smaller, which leaves 15 at the lower left. In the first nested case the
    // parent's centre is at 10 + 620 = 630, so the element starts at 590.
    const Case cases[] = {
        {"point anchor, centred pivot",
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {10, 20}},
         false,
         [](Vector2 c) { return Rect(c.x / 2 + 10 - 100, c.y / 2 + 20 - 50, 200, 100); }},
        {"top-left anchor and pivot",
         {{0, 1}, {0, 1}, {0, 1}, {300, 50}, {5, -5}},
         false,
         [](Vector2 c) { return Rect(5, c.y - 55, 300, 50); }},
        {"stretched along the bottom",
         {{0, 0}, {1, 0}, {0.5f, 0}, {-100, 80}, {0, 10}},
         false,
         [](Vector2 c) { return Rect(50, 10, c.x - 100, 80); }},
        {"stretched both ways, pivot at a corner",
         {{0, 0}, {1, 1}, {1, 1}, {-20, -20}, {-5, -5}},
         false,
         [](Vector2 c) { return Rect(15, 15, c.x - 20, c.y - 20); }},
        {"nested, right edge on the parent's centre",
         {{0.5f, 0}, {0.5f, 0}, {1, 0}, {40, 40}, {0, 0}},
         true,
         [](Vector2 c) { return Rect(10 + (c.x - 40) / 2 - 40, 20, 40, 40); }},
        {"nested, stretched inside the parent",
         {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-10, -10}, {0, 0}},
         true,
         [](Vector2 c) { return Rect(15, 25, c.x - 50, c.y - 70); }},
    };
    std::vector<RectTransform*> elements;
    for (const Case& k : cases) {
        // The elements are created once and kept for both screens, so the second pass also shows
        // that an existing layout follows a change of size. Their order matches the table, which
        // is how they are paired later.
        auto* rt = GetRectTransform(CreateUIObject(k.name, k.nested ? inset : root));
        Apply(*rt, k.layout);
        elements.push_back(rt);
    }

    struct Screen {
        int width, height;
        float scale;
    };
    // Expand keeps the whole reference area on screen: the smaller ratio wins.
    for (Screen screen : {Screen{2560, 2048, 2.0f}, Screen{1280, 512, 0.5f}}) {
        SetScreen(screen.width, screen.height);
        // 2560 x 2048 is twice the reference both ways. 1280 x 512 gives ratios 1 and 0.5, so 0.5
        // applies and the canvas becomes 2560 x 1024 units. A wrong factor stops the test, as the
        // checks below build on it.
        ASSERT_FLOAT_EQ(canvas->scaleFactor(), screen.scale);
        Vector2 canvasSize(static_cast<float>(screen.width) / screen.scale,
                           static_cast<float>(screen.height) / screen.scale);
        EXPECT_EQ(GetRectTransform(root)->rect().size(), canvasSize);
        for (size_t i = 0; i < std::size(cases); ++i) {
            SCOPED_TRACE(std::string(cases[i].name) + " at " + std::to_string(screen.width) + "x" +
                         std::to_string(screen.height));
            Rect want = cases[i].expected(canvasSize);
            EXPECT_NEAR(elements[i]->rect().width, want.width, 1e-3);
            EXPECT_NEAR(elements[i]->rect().height, want.height, 1e-3);
            // World space is screen pixels.
            auto corners = elements[i]->GetWorldCorners();
            // Canvas units times the scale give pixels: an edge at 550 is at 1100 on the first
            // screen. The tolerance is wider than for sizes because these numbers are larger.
            EXPECT_NEAR(corners[0].x, want.xMin() * screen.scale, 1e-2);
            EXPECT_NEAR(corners[0].y, want.yMin() * screen.scale, 1e-2);
            EXPECT_NEAR(corners[2].x, want.xMax() * screen.scale, 1e-2);
            EXPECT_NEAR(corners[2].y, want.yMax() * screen.scale, 1e-2);
        }
    }
}

TEST_F(RectTransformTest, OffsetsAndSizeDeltaDescribeTheSameRectangle) {
    auto* root = CreateUIObject("Canvas");
    root->AddComponent<Canvas>();
    auto* rt = GetRectTransform(CreateUIObject("Panel", root));
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 0});
    rt->SetPivot({0.5f, 0});
    rt->SetOffsetMin({0, 0});
    rt->SetOffsetMax({0, 120});
    // The size delta is the difference of the two offsets. The horizontal anchors span the canvas,
    // so a delta of 0 still means a width of 1280.
    EXPECT_EQ(rt->sizeDelta(), Vector2(0, 120));
    EXPECT_EQ(rt->anchoredPosition(), Vector2(0, 0));
    EXPECT_EQ(rt->rect().size(), Vector2(1280, 120));
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    EXPECT_EQ(rt->rect().size(), Vector2(300, 120));
    // A width of 300 needs a delta of 300 - 1280 = -980. The centred pivot splits it evenly, so
    // each side moves in by 490, while the height is left alone.
    EXPECT_EQ(rt->offsetMin(), Vector2(490, 0));
    EXPECT_EQ(rt->offsetMax(), Vector2(-490, 120));
}

TEST_F(RectTransformTest, WorldPositionWritesMoveTheAnchoredPositionAndSurviveReparenting) {
    auto* root = CreateUIObject("Canvas");
    root->AddComponent<Canvas>();
    auto* a = CreateUIObject("A", root);
    auto* b = CreateUIObject("B", root);
    GetRectTransform(b)->SetAnchoredPosition({300, 0}); // B's pivot at (940, 512) on screen
    auto* item = GetRectTransform(CreateUIObject("Item", a));

    item->SetPosition({700, 600, 0});
    // A's centre is the middle of the screen, (640, 512), and the item is anchored there: 700 -
    // 640 = 60 and 600 - 512 = 88.
    EXPECT_EQ(item->anchoredPosition(), Vector2(60, 88));

    // Kept in the world...
    item->SetParent(&b->transform(), true);
    EXPECT_EQ(Vector2(item->position()), Vector2(700, 600));
    EXPECT_EQ(item->anchoredPosition(), Vector2(-240, 88));
    // ... or kept in the layout.
    item->SetParent(&a->transform(), false);
    EXPECT_EQ(Vector2(item->position()), Vector2(640 - 240, 512 + 88));

    // A parent's change of size moves children anchored to its corner.
    item->SetAnchorMin({1, 1});
    item->SetAnchorMax({1, 1});
    // With no offset left, the item's pivot sits exactly on A's upper right corner and its
    // position shows where that corner is.
    item->SetAnchoredPosition({0, 0});
    // A grows evenly around its centred pivot, so the corner ends up half of the new size, (200,
    // 100), away from the middle of the screen.
    GetRectTransform(a)->SetSizeDelta({400, 200});
    EXPECT_EQ(Vector2(item->position()), Vector2(640 + 200, 512 + 100));
}

} // namespace
