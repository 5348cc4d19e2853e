#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cmath>
#include <cstddef>
#include <functional>
#include <type_traits>

// Small operations on 2D and 3D float vectors; results are new values.
namespace Common::Utils::VectorExtensionMethods {

using Engine::Vector2;
using Engine::Vector3;

inline Vector2 XY(const Vector3& v) {
    return {v.x, v.y};
}
inline Vector2 XZ(const Vector3& v) {
    return {v.x, v.z};
}
inline Vector2 ZY(const Vector3& v) {
    return {v.z, v.y};
}
inline Vector2 ZX(const Vector3& v) {
    return {v.z, v.x};
}
inline Vector2 YZ(const Vector3& v) {
    return {v.y, v.z};
}
inline Vector2 YX(const Vector3& v) {
    return {v.y, v.x};
}
inline Vector2 XMinusY(const Vector3& v) {
    return {v.x, -v.y};
}
inline Vector2 MinusXZ(const Vector3& v) {
    return {-v.x, v.z};
}
inline Vector2 MinusZY(const Vector3& v) {
    return {-v.z, v.y};
}
inline Vector2 FromXZ(const Vector3& a) {
    return {a.x, a.z};
}

inline float Dot(const Vector2& v, const Vector2& u) {
    return v.x * u.x + v.y * u.y;
}
// The cross product of two integer 2D vectors (any type with integer x and y).
template <class IntVector>
requires std::is_integral_v<decltype(IntVector::x)>
auto Cross(const IntVector& v, const IntVector& u) {
    return v.x * u.y - v.y * u.x;
}

inline Vector3 Abs(const Vector3& v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}
inline Vector3 MulY(const Vector3& v, float yMul) {
    return {v.x, v.y * yMul, v.z};
}
inline Vector3 WithX(const Vector3& v, float value) {
    return {value, v.y, v.z};
}
inline Vector3 WithY(const Vector3& v, float value) {
    return {v.x, value, v.z};
}
inline Vector3 WithZ(const Vector3& v, float value) {
    return {v.x, v.y, value};
}
inline Vector2 WithX(const Vector2& v, float value) {
    return {value, v.y};
}
inline Vector2 WithY(const Vector2& v, float value) {
    return {v.x, value};
}
inline Vector3 WithZ(const Vector2& v, float z) {
    return {v.x, v.y, z};
}
inline Vector3 Rotate180(const Vector3& v) {
    return {-v.x, v.y, -v.z};
}
inline Vector3 Rotate90left(const Vector3& v) {
    return {-v.z, v.y, v.x};
}
inline Vector3 Rotate90right(const Vector3& v) {
    return {v.z, v.y, -v.x};
}

inline bool IsAnyBigger(const Vector3& v, float value) {
    return v.x > value || v.y > value || v.z > value;
}
inline float BiggestAxis(const Vector3& v) {
    return std::fmax(v.x, std::fmax(v.y, v.z));
}
inline float SmallestAxis(const Vector3& v) {
    return std::fmin(v.x, std::fmin(v.y, v.z));
}
// The component of the largest magnitude, with its sign; on a tie x wins over y and z, y over z.
inline float FarestAxis(const Vector3& v) {
    float x = std::fabs(v.x), y = std::fabs(v.y), z = std::fabs(v.z);
    if (x >= y && x >= z) {
        return v.x;
    }
    return y >= z ? v.y : v.z;
}
inline float FarestAxisAbs(const Vector3& v) {
    return std::fabs(FarestAxis(v));
}

// The z Euler angle (degrees, 0..360) of the rotation turning the up direction onto to - from.
inline float CalculateAngle(const Vector3& from, const Vector3& to) {
    return Engine::Quaternion::FromToRotation(Vector3::up(), to - from).eulerAngles().z;
}

// Only an upper limit per component.
inline Vector2 Clamp(const Vector2& v, float clampX, float clampY) {
    return {std::fmin(v.x, clampX), std::fmin(v.y, clampY)};
}

inline Vector3 NearestPointOnAxis(Vector3 axisDirection, const Vector3& point, bool isNormalized) {
    if (!isNormalized) {
        axisDirection.Normalize();
    }
    return axisDirection * Vector3::Dot(point, axisDirection);
}
inline Vector3 NearestPointOnLine(Vector3 lineDirection, const Vector3& point, const Vector3& pointOnLine,
                                  bool isNormalized) {
    if (!isNormalized) {
        lineDirection.Normalize();
    }
    return pointOnLine + lineDirection * Vector3::Dot(point - pointOnLine, lineDirection);
}

inline Vector3 MulEveryAxis(const Vector3& a, const Vector3& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
// Named so, but it divides: the component-wise quotient a / b.
inline Vector3 DiffEveryAxis(const Vector3& a, const Vector3& b) {
    return {a.x / b.x, a.y / b.y, a.z / b.z};
}

inline bool IsValid(float a) {
    return std::isfinite(a);
}
inline bool IsValid(const Vector2& a) {
    return IsValid(a.x) && IsValid(a.y);
}
inline bool IsValid(const Vector3& a) {
    return IsValid(a.x) && IsValid(a.y) && IsValid(a.z);
}
inline Vector2 Valid(const Vector2& a) {
    return IsValid(a) ? a : Vector2::zero();
}
inline Vector3 Valid(const Vector3& a) {
    return IsValid(a) ? a : Vector3::zero();
}

// Exact equality of both components; the flags change nothing.
inline bool Equals(const Vector2& left, const Vector2& right, bool, bool) {
    return left.x == right.x && left.y == right.y;
}

// The point at distance r, polar angle theta from the y axis and azimuth phi (degrees).
inline Vector3 FromSpherical(const Vector3&, float r, float theta, float phi) {
    constexpr float DegreesToRadians = 0.017453292f;
    float t = theta * DegreesToRadians, p = phi * DegreesToRadians;
    return {r * std::sin(t) * std::cos(p), r * std::cos(t), r * std::sin(t) * std::sin(p)};
}

// Exact comparison of 3D vectors, for hash containers (it is both the hash and the equality).
struct Vector3EqualityComparer {
    bool operator()(const Vector3& a, const Vector3& b) const {
        return a.x == b.x && a.y == b.y && a.z == b.z;
    }
    size_t operator()(const Vector3& v) const {
        std::hash<float> hash;
        return hash(v.x) ^ (hash(v.y) << 2) ^ (hash(v.z) >> 2);
    }
};
inline const Vector3EqualityComparer Vector3EqualityComparerInstance{};

} // namespace Common::Utils::VectorExtensionMethods
