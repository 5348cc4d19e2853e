/*
 * Checks vector equality, normalising, angles, stepping, projection and text output, for 3-D
 * vectors and in part for 2-D ones. Equality comes first because later tests compare vectors
 * through it and so inherit its tolerance. Angles and other plain floats are compared with
 * explicit tolerances instead.
 */
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "tests/engine/math/MathPrinters.h"

#include <cmath>
#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Vector3Test, EqualityToleratesAboutOneHundredThousandth) {
    struct Case {
        float offset;
        bool equal;
    };
    // The offsets 9e-6 and 1.1e-5 lie on either side of the 1e-5 limit, so a change of the
    // tolerance in either direction shows up.
    for (Case c : {Case{0.0f, true}, Case{9e-6f, true}, Case{1.1e-5f, false}, Case{1e-3f, false}}) {
        Vector3 a(1, 2, 3);
        Vector3 b(1, 2 + c.offset, 3);
        EXPECT_EQ(a == b, c.equal) << c.offset;
        EXPECT_EQ(a != b, !c.equal) << c.offset;
        EXPECT_EQ(Vector2(1, 2) == Vector2(1 + c.offset, 2), c.equal) << c.offset;
    }
}

TEST(Vector3Test, NormalizingGivesUnitLengthOrZeroForTinyVectors) {
    struct Case {
        Vector3 v;
        Vector3 expected;
    };
    // Vectors of length 9e-6 become zero while 2e-5 still gives a full unit vector. At 1e-20 the
    // squares are about 1e-40, below the normal float range, so dividing by the length would be
    // unreliable.
    for (Case c :
         {Case{{3, 4, 0}, {0.6f, 0.8f, 0}}, Case{{0, 0, -7}, {0, 0, -1}}, Case{{2e-5f, 0, 0}, {1, 0, 0}},
          Case{{9e-6f, 0, 0}, {0, 0, 0}}, Case{{1e-20f, 1e-20f, 0}, {0, 0, 0}}, Case{{}, {}}}) {
        Vector3 n = c.v.normalized();
        EXPECT_EQ(n, c.expected) << c.v.ToString();
        EXPECT_FALSE(std::isnan(n.x) || std::isnan(n.y) || std::isnan(n.z));
    }
    EXPECT_EQ(Vector2(-3, 4).normalized(), Vector2(-0.6f, 0.8f));
    EXPECT_EQ(Vector2(2e-5f, 0).normalized(), Vector2(1, 0));
    EXPECT_EQ(Vector2(0, 9e-6f).normalized(), Vector2::zero());
}

TEST(Vector3Test, AngleIsInDegreesAndNeverNaN) {
    struct Case {
        Vector3 from, to;
        float degrees;
    };
    // Lengths do not matter, as (-3, 0, 0) shows, and a zero vector, which has no direction, gives
    // 0.
    for (Case c :
         {Case{{1, 0, 0}, {0, 0, 1}, 90}, Case{{1, 0, 0}, {-3, 0, 0}, 180}, Case{{1, 1, 0}, {1, 0, 0}, 45},
          // Nearly parallel vectors whose float dot product exceeds the product of lengths.
          Case{{0.1f, 0.7f, 0.3f}, {0.1f, 0.7f, 0.3f}, 0}, Case{{3e3f, 7e3f, 1e3f}, {3e3f, 7e3f, 1e3f}, 0},
          Case{{}, {1, 0, 0}, 0}}) {
        float angle = Vector3::Angle(c.from, c.to);
        EXPECT_NEAR(angle, c.degrees, 1e-3f) << c.from.ToString() << " " << c.to.ToString();
    }
    // Small angles keep their precision.
    EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {1, 1e-3f, 0}), 0.0572958f, 1e-5f);
    EXPECT_NEAR(Vector2::Angle({1, 0}, {-1, 1}), 135.0f, 1e-4f);
}

TEST(Vector3Test, SignedAngleFollowsTheRotationAboutTheAxis) {
    // The sign is that of the turn from the first vector to the second about the axis, so swapping
    // the vectors or reversing the axis flips it.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::right(), Vector3::forward(), Vector3::up()), -90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::right(), Vector3::forward(), Vector3::down()), 90.0f, 1e-4f);
    const Vector3 axes[] = {Vector3::up(), Vector3::right(), Vector3(1, 2, -3).normalized()};
    for (const Vector3& axis : axes) {
        // The start vector must be at right angles to the axis. Otherwise it would sweep a cone,
        // and the angle between from and to would be smaller than the turn.
        Vector3 from = Vector3::ProjectOnPlane(Vector3(0.3f, -0.5f, 0.8f), axis);
        // The range stops short of 180, where both signs describe the same turn.
        for (float degrees : {-170.0f, -90.0f, -10.0f, 10.0f, 45.0f, 135.0f}) {
            Vector3 to = Quaternion::AngleAxis(degrees, axis) * from;
            EXPECT_NEAR(Vector3::SignedAngle(from, to, axis), degrees, 1e-3f) << axis.ToString();
        }
    }
    // Counter-clockwise is positive in 2-D.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90.0f, 1e-4f);
}

TEST(Vector3Test, InterpolationAndStepping) {
    Vector3 a(0, 0, 0);
    Vector3 b(10, -10, 4);
    EXPECT_EQ(Vector3::Lerp(a, b, 0.25f), Vector3(2.5f, -2.5f, 1));
    EXPECT_EQ(Vector3::Lerp(a, b, 2.0f), b);
    EXPECT_EQ(Vector3::Lerp(a, b, -1.0f), a);
    // Twice the way from a to b, where Lerp stops at b.
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2.0f), Vector3(20, -20, 8));
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {0, 0, 10}, 3), Vector3(0, 0, 3));
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {0, 0, 10}, 30), Vector3(0, 0, 10)); // no overshoot
    EXPECT_EQ(Vector2::MoveTowards({0, 0}, {4, 0}, 1), Vector2(1, 0));
    // Length 10 is scaled by 5 / 10, keeping the direction; the next vector has length 5, under
    // its limit of 6, and stays as it is.
    EXPECT_EQ(Vector3::ClampMagnitude({0, 6, 8}, 5), Vector3(0, 3, 4));
    EXPECT_EQ(Vector3::ClampMagnitude({0, 3, 4}, 6), Vector3(0, 3, 4));
    EXPECT_EQ(Vector2::ClampMagnitude({6, 8}, 5), Vector2(3, 4));
}

TEST(Vector3Test, Projection) {
    // The length of the second vector cancels out: the dot product 8 over the squared length 4 is
    // 2, and 2 * (0, 2, 0) = (0, 4, 0). The plane projection is what remains, (3, 0, 5).
    EXPECT_EQ(Vector3::Project({3, 4, 5}, {0, 2, 0}), Vector3(0, 4, 0));
    EXPECT_EQ(Vector3::ProjectOnPlane({3, 4, 5}, {0, 2, 0}), Vector3(3, 0, 5));
    // A zero direction would mean dividing by a squared length of 0, so the result is defined as
    // zero.
    EXPECT_EQ(Vector3::Project({3, 4, 5}, Vector3::zero()), Vector3::zero());
}

TEST(Vector3Test, ToStringUsesTwoDecimals) {
    EXPECT_EQ(Vector3(1, 2, 3).ToString(), "(1.00, 2.00, 3.00)");
    // The third decimal is rounded, not cut off, and whole numbers keep their zeros.
    EXPECT_EQ(Vector3(-0.5f, 1.256f, 1000).ToString(), "(-0.50, 1.26, 1000.00)");
    EXPECT_EQ(Vector2(1.5f, -2.25f).ToString(), "(1.50, -2.25)");
    EXPECT_EQ(Quaternion::identity().ToString(), "(0.00, 0.00, 0.00, 1.00)");
}

TEST(Vector2Test, ConvertsToAndFromVector3) {
    // Going to 3-D fills z with 0; coming back drops it, so the 6 below is lost.
    Vector3 v = Vector2(1, 2);
    EXPECT_EQ(v, Vector3(1, 2, 0));
    EXPECT_EQ(Vector2(Vector3(4, 5, 6)), Vector2(4, 5));
}

} // namespace
} // namespace Engine
