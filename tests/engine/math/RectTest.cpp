/*
 * Checks a rectangle's derived edges and its hit and overlap tests, with the borders as the main
 * concern.
 */
#include "engine/math/Rect.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(RectTest, EdgesCentreAndSize) {
    // The arguments are x, y, width and height, so the centre is (1 + 4 / 2, 2 + 6 / 2) = (3, 5).
    Rect r(1, 2, 4, 6);
    EXPECT_EQ(r.xMin(), 1.0f);
    EXPECT_EQ(r.xMax(), 5.0f);
    EXPECT_EQ(r.yMin(), 2.0f);
    EXPECT_EQ(r.yMax(), 8.0f);
    EXPECT_EQ(r.center(), Vector2(3, 5));
    EXPECT_EQ(r.size(), Vector2(4, 6));
}

// Leaving out the maximum edges means that of two rectangles side by side, just one contains a
// point on their common edge.
TEST(RectTest, ContainsIncludesTheMinimumEdgesOnly) {
    struct Case {
        Vector2 point;
        bool inside;
    };
    Rect r(0, 0, 2, 1);
    for (Case c : {Case{{1, 0.5f}, true}, Case{{0, 0}, true}, Case{{2, 0.5f}, false}, Case{{1, 1}, false},
                   Case{{-0.1f, 0.5f}, false}, Case{{1.999f, 0.999f}, true}}) {
        EXPECT_EQ(r.Contains(c.point), c.inside) << c.point.ToString();
    }
}

TEST(RectTest, OverlapsNeedsSharedInterior) {
    struct Case {
        Rect other;
        bool overlaps;
    };
    Rect r(0, 0, 2, 2);
    // Contained and containing rectangles overlap; one starting at x = 2, where r ends, only
    // touches it.
    for (Case c : {Case{{1, 1, 2, 2}, true}, Case{{0.5f, 0.5f, 0.5f, 0.5f}, true}, Case{{-1, -1, 5, 5}, true},
                   Case{{2, 0, 1, 1}, false}, Case{{0, 2, 1, 1}, false}, Case{{3, 0, 1, 1}, false}}) {
        EXPECT_EQ(r.Overlaps(c.other), c.overlaps) << c.other.x << "," << c.other.y;
        // Swapping the two must not change the answer.
        EXPECT_EQ(c.other.Overlaps(r), c.overlaps) << c.other.x << "," << c.other.y;
    }
}

} // namespace
} // namespace Engine
