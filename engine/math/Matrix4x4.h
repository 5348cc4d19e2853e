#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {

// Column-major 4x4 matrix: m[column][row]. Points are column vectors (M * p).
struct Matrix4x4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Matrix4x4 identity() { return {}; }
    // Translation * rotation * scale.
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector3 MultiplyPoint(const Vector3& p) const;    // with translation and projective divide
    Vector3 MultiplyPoint3x4(const Vector3& p) const; // affine
    Vector3 MultiplyVector(const Vector3& v) const;   // no translation
    Matrix4x4 inverse() const;                        // the zero matrix when singular
};

} // namespace Engine
