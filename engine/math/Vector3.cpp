/*
 * Implements the 3-D operations that need clamping, tolerances or trigonometry. Thresholds guard
 * the divisions, so normalizing, projecting and measuring angles give zero when an input is too
 * short to supply a direction. Several methods build on others: ProjectOnPlane subtracts Project,
 * ClampMagnitude rescales through normalized, and SignedAngle signs Angle.
 */
#include "engine/math/Vector3.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cstdio>

namespace Engine {

Vector3 Vector3::normalized() const {
    float length = magnitude();
    return length > 1e-5f ? *this / length : zero();
}

float Vector3::Distance(const Vector3& a, const Vector3& b) {
    return (a - b).magnitude();
}

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * t;
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    Vector3 toTarget = target - current;
    float sqrDistance = toTarget.sqrMagnitude();
    // The zero test stands apart from the delta test so that a negative delta at the target does
    // not divide by zero below.
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
    float sqrLength = onNormal.sqrMagnitude();
    if (sqrLength < Mathf::Epsilon) {
        return zero();
    }
    // Dividing by the squared length lets onNormal have other than unit length: (3, 4, 0) onto (0,
    // 2, 0) is 8 / 4 = 2 times the normal, or (0, 4, 0).
    return onNormal * (Dot(v, onNormal) / sqrLength);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    // With a normal too short to project on, `v` comes back unchanged.
    return v - Project(v, planeNormal);
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    if (v.sqrMagnitude() <= maxLength * maxLength) {
        return v;
    }
    return v.normalized() * maxLength;
}

Vector3 Vector3::Min(const Vector3& a, const Vector3& b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

Vector3 Vector3::Max(const Vector3& a, const Vector3& b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    // In double so that small angles survive the arc cosine.
    double fx = from.x, fy = from.y, fz = from.z, tx = to.x, ty = to.y, tz = to.z;
    double lengths = std::sqrt((fx * fx + fy * fy + fz * fz) * (tx * tx + ty * ty + tz * tz));
    if (lengths < 1e-15) {
        return 0.0f;
    }
    double cosine = std::clamp((fx * tx + fy * ty + fz * tz) / lengths, -1.0, 1.0);
    return static_cast<float>(std::acos(cosine) * (180.0 / 3.14159265358979323846));
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    // `axis` supplies only the sign; the size is the full angle between the vectors, not one
    // measured around the axis. Forward to right about up is positive.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

std::string Vector3::ToString() const {
    char text[160];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", x, y, z);
    return text;
}

} // namespace Engine
