/*
 * Pins down the arithmetic of an axis-aligned box held as a centre and full size. Points and other
 * boxes are merged into it and the resulting corners read back, then containment and overlap are
 * probed right at the faces. The boxes are plain values, so these tests need no runtime.
 */
#include "engine/render/Bounds.h"

#include "tests/engine/math/MathPrinters.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

struct EncapsulateCase {
    const char* name;
    Vector3 point;
    Vector3 expectedMin;
    Vector3 expectedMax;
};

TEST(BoundsTest, EncapsulatesPointsAndBoxes) {
    const EncapsulateCase cases[] = {
        {"inside", {0.5f, -0.5f, 0}, {-1, -1, -1}, {1, 1, 1}},
        {"beyond x", {3, 0, 0}, {-1, -1, -1}, {3, 1, 1}},
        {"below y and behind z", {0, -4, -2}, {-1, -4, -2}, {1, 1, 1}},
        {"beyond every axis", {2, 3, 4}, {-1, -1, -1}, {2, 3, 4}},
    };
    for (const EncapsulateCase& c : cases) {
        Bounds box(Vector3::zero(), {2, 2, 2});
        box.Encapsulate(c.point);
        EXPECT_EQ(box.min(), c.expectedMin) << c.name;
        EXPECT_EQ(box.max(), c.expectedMax) << c.name;
        EXPECT_TRUE(box.Contains(c.point)) << c.name;
    }

    Bounds box(Vector3(1, 1, 1), Vector3::zero());
    // The argument spans (-3, -2, 4) to (-1, 2, 6). Merged with the zero-size box at (1, 1, 1),
    // the lower corner takes z = 1 from that point and the upper corner takes x = 1.
    box.Encapsulate(Bounds({-2, 0, 5}, {2, 4, 2}));
    EXPECT_EQ(box.min(), Vector3(-3, -2, 1));
    EXPECT_EQ(box.max(), Vector3(1, 2, 6));
    EXPECT_EQ(box.center, Vector3(-1, 0, 3.5f));
    EXPECT_EQ(box.size(), Vector3(4, 4, 5));
}

TEST(BoundsTest, ContainsAndIntersectsCountTheFaces) {
    Bounds box(Vector3::zero(), {2, 2, 2});
    EXPECT_TRUE(box.Contains({1, 1, 1}));
    EXPECT_FALSE(box.Contains({1.01f, 0, 0}));
    EXPECT_TRUE(box.Intersects(Bounds({2, 0, 0}, {2, 2, 2})));  // touching faces
    EXPECT_FALSE(box.Intersects(Bounds({2, 3, 0}, {2, 2, 2}))); // apart on y only
    EXPECT_TRUE(box.Intersects(Bounds({0, 0, 0}, {0.1f, 0.1f, 0.1f})));
}

} // namespace
} // namespace Engine
