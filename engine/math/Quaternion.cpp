#include "engine/math/Quaternion.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cstdio>
#include <glm/gtc/quaternion.hpp>

// The conversions and the interpolation run in double: the float results then round once, which
// keeps Euler round trips and near-parallel cases within float precision.

namespace Engine {

namespace {

constexpr double kDeg2Rad = 3.14159265358979323846 / 180.0;

glm::dquat ToGlm(const Quaternion& q) {
    return {q.w, q.x, q.y, q.z};
}

Quaternion FromGlm(const glm::dquat& q) {
    return {static_cast<float>(q.x), static_cast<float>(q.y), static_cast<float>(q.z),
            static_cast<float>(q.w)};
}

glm::dvec3 ToGlm(const Vector3& v) {
    return {v.x, v.y, v.z};
}

glm::dquat AxisRotation(double degrees, const glm::dvec3& unitAxis) {
    return glm::angleAxis(degrees * kDeg2Rad, unitAxis);
}

// Degrees from radians, wrapped into [0, 360) after the rounding to float.
float WrappedDegrees(double radians) {
    double degrees = std::fmod(radians / kDeg2Rad, 360.0);
    float wrapped = static_cast<float>(degrees < 0.0 ? degrees + 360.0 : degrees);
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

// Any unit vector perpendicular to `v` (unit), preferring the one nearest to up.
glm::dvec3 Perpendicular(const glm::dvec3& v) {
    glm::dvec3 candidate = glm::dvec3(0, 1, 0) - v * v.y;
    if (glm::dot(candidate, candidate) < 1e-12) {
        candidate = glm::dvec3(1, 0, 0) - v * v.x;
    }
    return glm::normalize(candidate);
}

} // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    glm::dquat qx = AxisRotation(x, {1, 0, 0});
    glm::dquat qy = AxisRotation(y, {0, 1, 0});
    glm::dquat qz = AxisRotation(z, {0, 0, 1});
    return FromGlm(qy * qx * qz);
}

Vector3 Quaternion::eulerAngles() const {
    glm::dquat q = ToGlm(*this);
    if (glm::dot(q, q) == 0.0) {
        return Vector3::zero();
    }
    glm::dmat3 m = glm::mat3_cast(glm::normalize(q));
    auto at = [&m](int row, int column) { return m[column][row]; };
    // R = Ry * Rx * Rz, so row 1 column 2 is -sin(x) and cos(x) is the length of row 1's first two.
    double cosX = std::sqrt(at(1, 0) * at(1, 0) + at(1, 1) * at(1, 1));
    double x = std::atan2(-at(1, 2), cosX);
    double y = 0.0;
    double z = 0.0;
    if (cosX > 1e-6) {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else if (at(1, 2) < 0.0) {
        // Looking straight down: only y - z is defined; keep z at 0.
        y = std::atan2(at(0, 1), at(0, 0));
    } else {
        // Looking straight up: only y + z is defined.
        y = std::atan2(-at(0, 1), at(0, 0));
    }
    return {WrappedDegrees(x), WrappedDegrees(y), WrappedDegrees(z)};
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
    glm::dvec3 a = ToGlm(axis);
    double length = glm::length(a);
    if (length < 1e-12) {
        return identity();
    }
    return FromGlm(AxisRotation(degrees, a / length));
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
    glm::dvec3 f = ToGlm(forward);
    double length = glm::length(f);
    if (length < 1e-12) {
        return identity();
    }
    f /= length;
    glm::dvec3 right = glm::cross(ToGlm(upwards), f);
    double rightLength = glm::length(right);
    if (rightLength < 1e-9) {
        // Up is zero or parallel to forward: turn +Z onto forward by the shortest arc.
        return FromToRotation(Vector3::forward(), forward);
    }
    right /= rightLength;
    glm::dvec3 up = glm::cross(f, right);
    return FromGlm(glm::normalize(glm::quat_cast(glm::dmat3(right, up, f))));
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    glm::dvec3 a = ToGlm(from);
    glm::dvec3 b = ToGlm(to);
    double la = glm::length(a);
    double lb = glm::length(b);
    if (la < 1e-12 || lb < 1e-12) {
        return identity();
    }
    a /= la;
    b /= lb;
    double dot = glm::dot(a, b);
    if (dot < -1.0 + 1e-12) {
        glm::dvec3 axis = Perpendicular(a);
        return FromGlm(glm::dquat(0.0, axis.x, axis.y, axis.z));
    }
    // The half-way quaternion: (a x b, 1 + a . b), normalised.
    glm::dvec3 c = glm::cross(a, b);
    return FromGlm(glm::normalize(glm::dquat(1.0 + dot, c.x, c.y, c.z)));
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    glm::dquat qa = glm::normalize(ToGlm(a));
    glm::dquat qb = glm::normalize(ToGlm(b));
    double cosAngle = glm::dot(qa, qb);
    if (cosAngle < 0.0) {
        qb = -qb;
        cosAngle = -cosAngle;
    }
    double wa = 1.0 - t;
    double wb = t;
    if (cosAngle < 1.0 - 1e-9) {
        double angle = std::acos(std::min(cosAngle, 1.0));
        double sinAngle = std::sin(angle);
        wa = std::sin((1.0 - t) * angle) / sinAngle;
        wb = std::sin(t * angle) / sinAngle;
    }
    return FromGlm(glm::normalize(qa * wa + qb * wb));
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    float s = 1.0f - t;
    float u = t * sign;
    return Quaternion(a.x * s + b.x * u, a.y * s + b.y * u, a.z * s + b.z * u, a.w * s + b.w * u)
        .normalized();
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    if (angle == 0.0f) {
        return to;
    }
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    return {-q.x, -q.y, -q.z, q.w};
}

float Quaternion::Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // The angle of a^-1 * b from its vector and scalar parts, which stays exact near zero.
    glm::dquat d = glm::conjugate(glm::normalize(ToGlm(a))) * glm::normalize(ToGlm(b));
    double sinHalf = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    return static_cast<float>(2.0 * std::atan2(sinHalf, std::abs(d.w)) / kDeg2Rad);
}

Quaternion Quaternion::normalized() const {
    float length = std::sqrt(Dot(*this, *this));
    if (length < 1e-12f) {
        return identity();
    }
    return {x / length, y / length, z / length, w / length};
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(const Vector3& v) const {
    // v + 2w (u x v) + 2 u x (u x v), with u the vector part.
    Vector3 u(x, y, z);
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

bool Quaternion::operator==(const Quaternion& o) const {
    return std::abs(Dot(*this, o)) > 1.0f - 1e-6f;
}

std::string Quaternion::ToString() const {
    char text[208];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f, %.2f)", x, y, z, w);
    return text;
}

} // namespace Engine
