/*
 * Holds four floats with componentwise arithmetic; w takes part like the other components and is
 * never divided by.
 */
#pragma once

#include "engine/math/Vector3.h"

namespace Engine {

// Four floats: shader parameters, tangents (w is the bitangent's sign) and homogeneous points.
struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    // For the column-vector matrices, w of 1 lets a point pick up the translation and 0 keeps a
    // direction free of it.
    constexpr Vector4(const Vector3& v, float w_) : x(v.x), y(v.y), z(v.z), w(w_) {}

    static constexpr Vector4 zero() { return {0, 0, 0, 0}; }
    static constexpr Vector4 one() { return {1, 1, 1, 1}; }

    // Drops w without dividing by it.
    Vector3 xyz() const { return {x, y, z}; }

    Vector4 operator+(const Vector4& o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    Vector4 operator-(const Vector4& o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    // Differing by 1e-6 in one component still compares equal; 1e-4 does not.
    bool operator==(const Vector4& o) const {
        Vector4 d = *this - o;
        return d.x * d.x + d.y * d.y + d.z * d.z + d.w * d.w < 1e-10f;
    }
    bool operator!=(const Vector4& o) const { return !(*this == o); }
};

} // namespace Engine
