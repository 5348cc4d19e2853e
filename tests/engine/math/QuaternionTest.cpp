/*
 * Fixes the conventions of rotations: axis order, turning direction, angle ranges and the results
 * for degenerate input. Tests mostly rotate known directions and compare the vectors, which shows
 * the handedness directly; others compare quaternions, where q and -q count as equal. Euler and
 * AngleAxis build the reference rotations for the later tests, so when several fail together,
 * start with the tests of those two.
 */
#include "engine/math/Quaternion.h"

#include "engine/math/Mathf.h"
#include "tests/engine/math/MathPrinters.h"

#include <cmath>
#include <gtest/gtest.h>

namespace Engine {
namespace {

// The dot product of q with itself is its squared length. Callers use this because a rotation can
// turn a vector roughly right while its quaternion has drifted from unit length.
bool IsUnit(const Quaternion& q) {
    float length = std::sqrt(Quaternion::Dot(q, q));
    return !std::isnan(length) && std::abs(length - 1.0f) < 1e-5f;
}

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
    struct Case {
        Vector3 euler, v, expected;
    };
    const Vector3 forward = Vector3::forward(), right = Vector3::right(), up = Vector3::up();
    // Cases with two 90 degree angles tell the orders apart. With {0, 90, 90}, Z takes right to up
    // and Y leaves it there; Y first would have ended at back. The last case has no right angles:
    // forward pitches to (0, -0.5, 0.866), then the yaw of 60 gives (0.75, -0.5, 0.433).
    for (Case c : {
             Case{{0, 90, 0}, forward, right},
             Case{{90, 0, 0}, forward, Vector3::down()},
             Case{{-90, 0, 0}, forward, up},
             Case{{0, 0, 90}, right, up},
             Case{{90, 90, 0}, forward, Vector3::down()}, // X before Y: pitched down, the yaw is then moot
             Case{{0, 90, 90}, right, up},                // Z before Y
             Case{{90, 0, 90}, right, forward},           // Z before X
             Case{{30, 60, 0},
                  forward,
                  {std::sin(60 * Mathf::Deg2Rad) * std::cos(30 * Mathf::Deg2Rad),
                   -std::sin(30 * Mathf::Deg2Rad),
                   std::cos(60 * Mathf::Deg2Rad) * std::cos(30 * Mathf::Deg2Rad)}},
         }) {
        EXPECT_EQ(Quaternion::Euler(c.euler) * c.v, c.expected) << c.euler.ToString();
    }
    // The rightmost factor acts first, so this is 40 about Z, then 30 about X, then 20 about Y,
    // although Euler takes its arguments as x, y, z.
    Quaternion composed =
        Quaternion::AngleAxis(20, up) * Quaternion::AngleAxis(30, right) * Quaternion::AngleAxis(40, forward);
    EXPECT_EQ(Quaternion::Euler(30, 20, 40), composed);
}

TEST(QuaternionTest, EulerAnglesRoundTripIntoZeroTo360) {
    struct Case {
        Vector3 in, out;
    };
    // Angles may come back as a different triple for the same rotation, because x is kept within
    // 90 degrees of level: 120 becomes 60 with y and z turned by 180. At x = 90 the result is y -
    // z, 30 - 10 = 20; at x = -90 it is y + z, 30 + 10 = 40.
    for (Case c : {Case{{0, 0, 0}, {0, 0, 0}}, Case{{30, 45, 60}, {30, 45, 60}},
                   Case{{10, 200, 300}, {10, 200, 300}}, Case{{-30, 10, 0}, {330, 10, 0}},
                   Case{{0, -90, 0}, {0, 270, 0}}, Case{{0, 0, -0.5f}, {0, 0, 359.5f}},
                   Case{{89, 10, 20}, {89, 10, 20}}, Case{{-89.5f, 170, -170}, {270.5f, 170, 190}},
                   Case{{0, 720, 0}, {0, 0, 0}}, Case{{120, 0, 0}, {60, 180, 180}},
                   // Straight down or up: only the sum or difference of y and z is defined; z becomes 0.
                   Case{{90, 30, 0}, {90, 30, 0}}, Case{{90, 30, 10}, {90, 20, 0}},
                   Case{{-90, 30, 10}, {270, 40, 0}}}) {
        Quaternion q = Quaternion::Euler(c.in);
        Vector3 e = q.eulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f) << c.in.ToString();
            EXPECT_LT(e[i], 360.0f) << c.in.ToString();
            // The wrapped difference lets a result just below 360 match an expected 0, as can
            // happen for a full turn; a plain subtraction would report an error of nearly 360.
            EXPECT_NEAR(Mathf::DeltaAngle(e[i], c.out[i]), 0.0f, 2e-3f)
                << c.in.ToString() << " -> " << e.ToString();
        }
        // Whatever triple was chosen, feeding it back must give the same rotation.
        EXPECT_EQ(Quaternion::Euler(e), q) << c.in.ToString();
    }
}

TEST(QuaternionTest, AngleAxisTurnsClockwiseLookingAlongTheAxis) {
    EXPECT_EQ(Quaternion::AngleAxis(90, Vector3::up()) * Vector3::forward(), Vector3::right());
    EXPECT_EQ(Quaternion::AngleAxis(90, Vector3::right()) * Vector3::forward(), Vector3::down());
    EXPECT_EQ(Quaternion::AngleAxis(90, Vector3::forward()) * Vector3::right(), Vector3::up());
    EXPECT_EQ(Quaternion::AngleAxis(-90, Vector3::up()) * Vector3::forward(), Vector3::left());
    EXPECT_EQ(Quaternion::AngleAxis(90, {0, 5, 0}) * Vector3::forward(), Vector3::right()); // axis normalised
    // A zero axis has no direction to normalise, so the result is no rotation at all.
    EXPECT_EQ(Quaternion::AngleAxis(90, Vector3::zero()), Quaternion::identity());
}

TEST(QuaternionTest, LookRotationPointsForwardWithUpNearestToUpwards) {
    struct Case {
        Vector3 forward, upwards, expectedUp;
    };
    // Forward (0, 1, 1) looks up by 45 degrees, which tips the top backwards to (0, h, -h), h
    // being about 0.707.
    const float h = std::sqrt(0.5f);
    for (Case c : {
             // Neither input needs unit length or a right angle to the other. For forward (1, 0,
             // 0) and upwards (2, 3, 0), taking away the part along forward leaves (0, 3, 0),
             // which is up.
             Case{Vector3::forward(), Vector3::up(), Vector3::up()},
             Case{Vector3::right(), Vector3::up(), Vector3::up()},
             Case{{0, 0, -4}, Vector3::up(), Vector3::up()}, Case{{0, 1, 1}, Vector3::up(), {0, h, -h}},
             Case{Vector3::forward(), Vector3::right(), Vector3::right()},
             Case{{1, 0, 0}, {2, 3, 0}, Vector3::up()}, // upwards projected on the plane across forward
         }) {
        Quaternion q = Quaternion::LookRotation(c.forward, c.upwards);
        EXPECT_TRUE(IsUnit(q)) << q.ToString();
        EXPECT_EQ(q * Vector3::forward(), c.forward.normalized()) << c.forward.ToString();
        EXPECT_EQ(q * Vector3::up(), c.expectedUp) << c.forward.ToString() << " " << c.upwards.ToString();
        // With forward and up fixed, the third axis must be up x forward; the opposite sign would
        // mean a mirrored frame, which no rotation can produce.
        EXPECT_EQ(q * Vector3::right(), Vector3::Cross(c.expectedUp, c.forward.normalized()));
    }
}

TEST(QuaternionTest, LookRotationHandlesDegenerateInput) {
    // Without a forward there is nothing to look along, so upwards is ignored too.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero(), Vector3::right()), Quaternion::identity());
    // Forward along upwards: still looks along forward, with a finite up across it.
    for (Vector3 forward : {Vector3::up(), Vector3::down(), Vector3(0, 7, 0)}) {
        Quaternion q = Quaternion::LookRotation(forward, Vector3::up());
        EXPECT_TRUE(IsUnit(q)) << q.ToString();
        EXPECT_EQ(q * Vector3::forward(), forward.normalized());
        // A zero dot product means up is at right angles to forward; which such direction it is
        // stays open here.
        EXPECT_NEAR(Vector3::Dot(q * Vector3::up(), forward.normalized()), 0.0f, 1e-6f);
    }
    // This one does fix the direction: it is the same as pitching by -90, which carries forward to
    // up and up to back.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::up()) * Vector3::up(), Vector3::back());
    // A zero upwards gives no hint about roll, so only the forward direction and unit length are
    // checked.
    Quaternion zeroUp = Quaternion::LookRotation(Vector3::right(), Vector3::zero());
    EXPECT_TRUE(IsUnit(zeroUp));
    EXPECT_EQ(zeroUp * Vector3::forward(), Vector3::right());
}

TEST(QuaternionTest, FromToRotationTurnsFromOntoTo) {
    struct Case {
        Vector3 from, to;
    };
    // The almost equal pair has a cross product near zero, and the opposite pairs have one of
    // zero, so neither gives a dependable axis by itself. Lengths differ on purpose, since only
    // directions count.
    for (Case c : {Case{Vector3::forward(), Vector3::right()}, Case{{2, 0, 0}, {0, 0, 5}},
                   Case{Vector3::up(), {1, 1, 0}}, Case{{1, 2, 3}, {1, 2, 3.0001f}},
                   Case{Vector3::forward(), Vector3::back()}, Case{Vector3::up(), Vector3::down()},
                   Case{{1, 2, 3}, {-1, -2, -3}}}) {
        Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        EXPECT_TRUE(IsUnit(q)) << c.from.ToString() << " " << c.to.ToString();
        EXPECT_EQ(q * c.from.normalized(), c.to.normalized()) << c.from.ToString() << " " << c.to.ToString();
        // The shortest arc: the angle turned is the angle between the vectors.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), Vector3::Angle(c.from, c.to), 1e-3f);
    }
    // A half turn of a level direction turns about up instead of flipping over.
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::forward(), Vector3::back()) * Vector3::up(), Vector3::up());
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::right(), Vector3::right()), Quaternion::identity());
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero(), Vector3::right()), Quaternion::identity());
}

TEST(QuaternionTest, SlerpFollowsTheShortArcAndClampsT) {
    Quaternion a = Quaternion::identity();
    Quaternion b = Quaternion::Euler(0, 90, 0);
    // Even steps of t are even steps of angle: half of 90 is 45 and a quarter is 22.5.
    EXPECT_EQ(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0));
    EXPECT_EQ(Quaternion::Slerp(a, b, 0.25f), Quaternion::Euler(0, 22.5f, 0));
    EXPECT_EQ(Quaternion::Slerp(a, b, 2.0f), b);
    EXPECT_EQ(Quaternion::Slerp(a, b, -1.0f), a);
    // Without clamping the turn goes on at the same rate, to 2 * 90 = 180 or back to -45.
    EXPECT_EQ(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0));
    EXPECT_EQ(Quaternion::SlerpUnclamped(a, b, -0.5f), Quaternion::Euler(0, -45, 0));
    // The same rotation with the opposite sign still takes the short way.
    Quaternion negated(-b.x, -b.y, -b.z, -b.w);
    EXPECT_EQ(Quaternion::Slerp(a, negated, 0.5f), Quaternion::Euler(0, 45, 0));
    // Almost equal rotations interpolate without dividing by a vanishing sine.
    Quaternion near = Quaternion::Euler(0, 1e-4f, 0);
    // The half angle is so small that its cosine rounds to 1 in float, and the sine derived from
    // that would be 0.
    EXPECT_TRUE(IsUnit(Quaternion::Slerp(a, near, 0.5f)));
    EXPECT_TRUE(IsUnit(Quaternion::Slerp(b, b, 0.3f)));
    // Halfway, Lerp and Slerp agree by symmetry, so this checks that Lerp also takes the short
    // way.
    EXPECT_EQ(Quaternion::Lerp(a, negated, 0.5f), Quaternion::Euler(0, 45, 0));
    // A plain average of these two has length cos(22.5 degrees), about 0.92, so the result has to
    // be normalised.
    EXPECT_TRUE(IsUnit(Quaternion::Lerp(a, b, 0.5f)));
}

TEST(QuaternionTest, AngleRotateTowardsAndEquality) {
    Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), b), 90.0f, 1e-4f);
    EXPECT_NEAR(Quaternion::Angle(b, Quaternion(-b.x, -b.y, -b.z, -b.w)), 0.0f, 1e-4f);
    // An arc cosine of the float dot product would give 0 here, because the cosine of 0.005
    // degrees rounds to 1. Small angles need a more precise route.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 0, 0.01f)), 0.01f, 1e-4f);
    // The third argument is a limit in degrees: 10 of the 90 are turned, while 500 stops at the
    // target.
    EXPECT_EQ(Quaternion::RotateTowards(Quaternion::identity(), b, 10), Quaternion::Euler(0, 10, 0));
    EXPECT_EQ(Quaternion::RotateTowards(Quaternion::identity(), b, 500), b);
    // Equality means the same rotation within float tolerance, whatever the sign.
    EXPECT_EQ(b, Quaternion(-b.x, -b.y, -b.z, -b.w));
    // A turn of 0.05 degrees has a y component of about 0.0004 and still counts as equal, so
    // quaternion comparisons in these tests are coarser than vector ones.
    EXPECT_EQ(Quaternion::Euler(0, 0.05f, 0), Quaternion::identity());
    EXPECT_NE(Quaternion::Euler(0, 1, 0), Quaternion::identity());
}

TEST(QuaternionTest, InverseAndComposition) {
    Quaternion q = Quaternion::Euler(10, 70, -30);
    Vector3 v(1, -2, 3);
    EXPECT_EQ(q * Quaternion::Inverse(q), Quaternion::identity());
    // Turning forth and back restores the vector, which also checks the inverse on something other
    // than quaternion equality.
    EXPECT_EQ(Quaternion::Inverse(q) * (q * v), v);
    Quaternion p = Quaternion::Euler(-40, 5, 15);
    EXPECT_EQ((p * q) * v, p * (q * v)); // the right-hand rotation applies first
    EXPECT_NEAR((q * v).magnitude(), v.magnitude(), 1e-5f);
}

} // namespace
} // namespace Engine
