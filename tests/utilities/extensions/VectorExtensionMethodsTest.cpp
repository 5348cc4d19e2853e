/*
 * Checks vector helpers with small whole numbers, so that most results can be compared exactly.
 * Where sines and cosines are involved, a tolerance is used instead.
 */
#include "utilities/extensions/VectorExtensionMethods.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <unordered_set>

namespace {

namespace V = Common::Utils::VectorExtensionMethods;
using Engine::Vector2;
using Engine::Vector3;

// Shows that the cross product also takes a type that merely has x and y: 1 * 4 - 2 * 3 = -2.
struct IntVector {
    int x, y;
};

TEST(VectorExtensionMethodsTest, SwizzlesAndReplacements) {
    Vector3 v(1, 2, 3);
    EXPECT_EQ(V::ZX(v), Vector2(3, 1));
    EXPECT_EQ(V::XMinusY(v), Vector2(1, -2));
    EXPECT_EQ(V::MinusZY(v), Vector2(-3, 2));
    EXPECT_EQ(V::WithZ(Vector2(1, 2), 5), Vector3(1, 2, 5));
    // Both turns are about the y axis, so y stays and x and z trade places with one sign changed.
    EXPECT_EQ(V::Rotate90left(v), Vector3(-3, 2, 1));
    EXPECT_EQ(V::Rotate90right(v), Vector3(3, 2, -1));
    // This is a quotient per axis, not a difference: 4/2, 9/3, 1/4.
    EXPECT_EQ(V::DiffEveryAxis(Vector3(4, 9, 1), Vector3(2, 3, 4)), Vector3(2, 3, 0.25f));
    EXPECT_EQ(V::Cross(IntVector{1, 2}, IntVector{3, 4}), -2);
    // The limits cap from above only, so -5 stays.
    EXPECT_EQ(V::Clamp(Vector2(5, -5), 1, 1), Vector2(1, -5));
}

TEST(VectorExtensionMethodsTest, AxesValidityAndProjection) {
    // The component with the largest magnitude is returned with its sign, and on a tie the earlier
    // one wins.
    EXPECT_EQ(V::FarestAxis(Vector3(-3, 2, 3)), -3);
    EXPECT_EQ(V::FarestAxis(Vector3(1, -4, 4)), -4);
    EXPECT_EQ(V::FarestAxisAbs(Vector3(-3, 2, 3)), 3);
    EXPECT_TRUE(V::IsAnyBigger(Vector3(0, 2, 0), 1));
    EXPECT_FALSE(V::IsAnyBigger(Vector3(1, 1, 1), 1));
    float nan = std::numeric_limits<float>::quiet_NaN();
    // One bad component resets the whole vector to zero.
    EXPECT_EQ(V::Valid(Vector2(1, nan)), Vector2(0, 0));
    EXPECT_FALSE(V::IsValid(Vector3(std::numeric_limits<float>::infinity(), 0, 0)));
    // With false the axis is normalised first; the length 2 would otherwise stretch the result.
    EXPECT_EQ(V::NearestPointOnAxis(Vector3(0, 2, 0), Vector3(3, 4, 5), false), Vector3(0, 4, 0));
    EXPECT_EQ(V::NearestPointOnLine(Vector3(1, 0, 0), Vector3(3, 4, 5), Vector3(0, 1, 0), true),
              Vector3(3, 1, 0));
    EXPECT_TRUE(V::Equals(Vector2(1, 2), Vector2(1, 2), false, true));
    EXPECT_FALSE(V::Equals(Vector2(1, 2), Vector2(1, 2.000001f), false, false));
}

TEST(VectorExtensionMethodsTest, FromSphericalUsesYAsThePole) {
    // At a polar angle of 0 the second angle, 77, has no effect.
    Vector3 top = V::FromSpherical({}, 10, 0, 77);
    EXPECT_NEAR(top.x, 0, 1e-5);
    EXPECT_NEAR(top.y, 10, 1e-5);
    Vector3 side = V::FromSpherical({}, 10, 90, 0);
    EXPECT_NEAR(side.x, 10, 1e-5);
    EXPECT_NEAR(side.y, 0, 1e-5);
    EXPECT_NEAR(side.z, 0, 1e-5);
}

TEST(VectorExtensionMethodsTest, ExactComparer) {
    std::unordered_set<Vector3, V::Vector3EqualityComparer, V::Vector3EqualityComparer> set;
    set.insert({1, 2, 3});
    set.insert({1, 2, 3});
    // This z is a distinct float very close to 3, so an approximate comparison would merge it and
    // leave one element.
    set.insert({1, 2, 3.0000005f});
    EXPECT_EQ(set.size(), 2u);
    EXPECT_TRUE(V::Vector3EqualityComparerInstance(Vector3(0, 0, 1), Vector3(0, 0, 1)));
}

} // namespace
