/*
 * Checks integer rounding and angle wrapping against tables of fixed cases.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(MathfTest, RoundToIntRoundsHalvesToEven) {
    struct Case {
        float value;
        int rounded;
    };
    for (Case c : {Case{0.5f, 0}, Case{1.5f, 2}, Case{2.5f, 2}, Case{-0.5f, 0}, Case{-1.5f, -2},
                   Case{2.6f, 3}, Case{-2.4f, -2}}) {
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.rounded) << c.value;
    }
}

TEST(MathfTest, DeltaAngleIsTheShortestSignedDifference) {
    struct Case {
        float current, target, delta;
    };
    // Whole turns drop out first: -720 to 90 is 810, which leaves 90. An exact half turn, as from
    // 0 to 540, comes out as +180 and not -180.
    for (Case c :
         {Case{10, 30, 20}, Case{350, 10, 20}, Case{10, 350, -20}, Case{0, 540, 180}, Case{-720, 90, 90}}) {
        EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.delta, 1e-4f) << c.current << " " << c.target;
    }
}

} // namespace
} // namespace Engine
