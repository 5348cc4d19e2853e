/*
 * Builds, combines, applies and inverts transforms whose first three columns are the transformed
 * axes and whose last column is the translation. The multiply methods are layered: MultiplyVector
 * applies the upper 3x3 part, MultiplyPoint3x4 adds the translation, and MultiplyPoint divides
 * that by w. Each method returns a new value and leaves its operands unchanged.
 */
#include "engine/math/Matrix4x4.h"

#include <glm/mat4x4.hpp>

namespace Engine {

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    Matrix4x4 result;
    // Each axis is scaled before it is rotated: scale.x of 2 with a 90 degree turn about Y makes
    // column 0 (0, 0, -2).
    const Vector3 axes[3] = {rotation * Vector3(scale.x, 0, 0), rotation * Vector3(0, scale.y, 0),
                             rotation * Vector3(0, 0, scale.z)};
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            result.m[column][row] = axes[column][row];
        }
        result.m[column][3] = 0.0f;
    }
    result.m[3][0] = position.x;
    result.m[3][1] = position.y;
    result.m[3][2] = position.z;
    result.m[3][3] = 1.0f;
    return result;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 result;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) {
                // Row of this matrix times column of `o`, so A * B applied to a point acts with B
                // first.
                sum += m[k][row] * o.m[column][k];
            }
            result.m[column][row] = sum;
        }
    }
    return result;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    Vector3 affine = MultiplyPoint3x4(p);
    // For a TRS matrix the bottom row is 0, 0, 0, 1, so w is 1.
    float w = m[0][3] * p.x + m[1][3] * p.y + m[2][3] * p.z + m[3][3];
    return affine / w;
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
    return MultiplyVector(p) + Vector3(m[3][0], m[3][1], m[3][2]);
}

Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
    return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
            m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

Matrix4x4 Matrix4x4::inverse() const {
    glm::dmat4 g;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            g[column][row] = m[column][row];
        }
    }
    Matrix4x4 result;
    if (glm::determinant(g) == 0.0) {
        // A new Matrix4x4 starts as the identity, so the zeros must be written out.
        for (auto& column : result.m) {
            for (float& value : column) {
                value = 0.0f;
            }
        }
        return result;
    }
    glm::dmat4 inv = glm::inverse(g);
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            result.m[column][row] = static_cast<float>(inv[column][row]);
        }
    }
    return result;
}

} // namespace Engine
