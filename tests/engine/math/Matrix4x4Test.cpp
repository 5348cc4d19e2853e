/*
 * Checks 4x4 transforms by comparing what they do to points with the same steps done through
 * vectors and quaternions. Vector results are compared with the vectors' own tolerant equality,
 * single elements exactly.
 */
#include "engine/math/Matrix4x4.h"

#include "tests/engine/math/MathPrinters.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

const Vector3 kPosition(1, -2, 3);
const Quaternion kRotation = Quaternion::Euler(20, 130, -40);
// Uneven and partly negative, so that scaling after the rotation instead of before it would give a
// different point.
const Vector3 kScale(2, 0.5f, -3);

TEST(Matrix4x4Test, TrsScalesThenRotatesThenTranslates) {
    Matrix4x4 trs = Matrix4x4::TRS(kPosition, kRotation, kScale);
    Vector3 p(0.3f, 4, -1);
    EXPECT_EQ(trs.MultiplyPoint3x4(p), kPosition + kRotation * Vector3::Scale(kScale, p));
    EXPECT_EQ(trs.MultiplyPoint(p), trs.MultiplyPoint3x4(p));
    // A direction takes the scale and rotation but not the translation.
    EXPECT_EQ(trs.MultiplyVector(p), kRotation * Vector3::Scale(kScale, p));
    // Column-major: the translation is the last column.
    EXPECT_EQ(Vector3(trs.m[3][0], trs.m[3][1], trs.m[3][2]), kPosition);
    EXPECT_EQ(trs.m[0][3], 0.0f);
    EXPECT_EQ(trs.m[3][3], 1.0f);
}

TEST(Matrix4x4Test, ProductAppliesTheRightFactorFirst) {
    Matrix4x4 a = Matrix4x4::TRS(kPosition, kRotation, kScale);
    Matrix4x4 b = Matrix4x4::TRS({5, 0, 1}, Quaternion::Euler(0, 0, 90), {1, 2, 1});
    Vector3 p(1, 1, 1);
    EXPECT_EQ((a * b).MultiplyPoint3x4(p), a.MultiplyPoint3x4(b.MultiplyPoint3x4(p)));
    EXPECT_EQ((Matrix4x4::identity() * a).MultiplyPoint3x4(p), a.MultiplyPoint3x4(p));
}

TEST(Matrix4x4Test, InverseUndoesTheMatrixAndIsZeroWhenSingular) {
    Matrix4x4 trs = Matrix4x4::TRS(kPosition, kRotation, kScale);
    Vector3 p(7, -8, 9);
    EXPECT_EQ(trs.inverse().MultiplyPoint3x4(trs.MultiplyPoint3x4(p)), p);
    // A zero y scale flattens space onto a plane, so the determinant is 0 and no inverse exists.
    Matrix4x4 flat = Matrix4x4::TRS(kPosition, kRotation, {1, 0, 1});
    Matrix4x4 inverse = flat.inverse();
    for (const auto& column : inverse.m) {
        for (float value : column) {
            EXPECT_EQ(value, 0.0f);
        }
    }
}

TEST(Matrix4x4Test, MultiplyPointDividesByW) {
    Matrix4x4 m;
    // The untouched elements are the identity's, so w becomes 2 and (2, 4, 6) is halved.
    // MultiplyPoint3x4 ignores w and returns the point as it was.
    m.m[3][3] = 2.0f;
    EXPECT_EQ(m.MultiplyPoint({2, 4, 6}), Vector3(1, 2, 3));
    EXPECT_EQ(m.MultiplyPoint3x4({2, 4, 6}), Vector3(2, 4, 6));
}

} // namespace
} // namespace Engine
