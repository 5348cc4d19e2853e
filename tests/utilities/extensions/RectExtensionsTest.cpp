/*
 * Checks rectangle helpers against hand-computed points: the order in which corners and edge
 * centres are returned, and the overlap of two rectangles.
 */
#include "utilities/extensions/RectExtensions.h"

#include <gtest/gtest.h>

namespace {

using Engine::Rect;
using Engine::Vector2;

void ExpectPoints(const std::array<Vector2, 4>& actual, const std::array<Vector2, 4>& expected) {
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(actual[i].x, expected[i].x) << i;
        EXPECT_FLOAT_EQ(actual[i].y, expected[i].y) << i;
    }
}

// Corners run along x first, then y. For the edges, Rect(1, 2, 4, 6) has its centre at (3, 5),
// giving the order lowest y, highest x, lowest x, highest y.
TEST(RectExtensionsTest, CornersAndEdgeCentresInTheirOrder) {
    ExpectPoints(RectExtensions::GetCorners(Rect(0, 0, 2, 1)), {{{0, 0}, {2, 0}, {0, 1}, {2, 1}}});
    ExpectPoints(RectExtensions::GetEdgesCenter(Rect(1, 2, 4, 6)), {{{3, 2}, {5, 5}, {1, 5}, {3, 8}}});
}

// The overlap runs from the larger start to the smaller end. For x ranges 0..1 and 3..4 that is 3
// to 1, a width of -2; touching rectangles give 0.
TEST(RectExtensionsTest, OverlapIsNotClampedForApartRectangles) {
    const struct {
        Rect r1, r2, overlap;
    } cases[] = {
        {Rect(0, 0, 2, 2), Rect(1, 1, 2, 2), Rect(1, 1, 1, 1)},
        {Rect(1, 1, 2, 2), Rect(0, 0, 2, 2), Rect(1, 1, 1, 1)},
        {Rect(0, 0, 1, 1), Rect(3, 0, 1, 1), Rect(3, 0, -2, 1)},
        {Rect(0, 0, 10, 10), Rect(2, 3, 1, 1), Rect(2, 3, 1, 1)},
        {Rect(0, 0, 1, 1), Rect(1, 0, 1, 1), Rect(1, 0, 0, 1)},
    };
    for (const auto& c : cases) {
        Rect r = RectExtensions::GetOverlappingRect(c.r1, c.r2);
        EXPECT_FLOAT_EQ(r.x, c.overlap.x);
        EXPECT_FLOAT_EQ(r.y, c.overlap.y);
        EXPECT_FLOAT_EQ(r.width, c.overlap.width);
        EXPECT_FLOAT_EQ(r.height, c.overlap.height);
    }
}

} // namespace
