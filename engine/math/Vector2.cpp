/*
 * Implements the 2-D operations that need clamping, tolerances or trigonometry, and the
 * conversions with Vector3, which drop z or set it to 0. Variants delegate: Lerp limits t and
 * calls LerpUnclamped, and SignedAngle puts a sign on Angle. Operands are left unchanged.
 */
#include "engine/math/Vector2.h"

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

#include <algorithm>
#include <cstdio>

namespace Engine {

Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

Vector2::operator Vector3() const {
    return {x, y, 0.0f};
}

Vector2 Vector2::normalized() const {
    float length = magnitude();
    return length > 1e-5f ? *this / length : zero();
}

Vector2 Vector2::Lerp(const Vector2& a, const Vector2& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector2 Vector2::LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
    return a + (b - a) * t;
}

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    Vector2 toTarget = target - current;
    float sqrDistance = toTarget.sqrMagnitude();
    // Equal points return before the division by a zero distance. A negative delta skips the snap
    // and moves away from the target. From (0, 0) to (3, 4), a delta of 2 gives (1.2, 1.6).
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector2 Vector2::ClampMagnitude(const Vector2& v, float maxLength) {
    if (v.sqrMagnitude() <= maxLength * maxLength) {
        return v;
    }
    return v.normalized() * maxLength;
}

Vector2 Vector2::Min(const Vector2& a, const Vector2& b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
}

Vector2 Vector2::Max(const Vector2& a, const Vector2& b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
    // In double so that small angles survive the arc cosine.
    double fx = from.x, fy = from.y, tx = to.x, ty = to.y;
    double lengths = std::sqrt((fx * fx + fy * fy) * (tx * tx + ty * ty));
    if (lengths < 1e-15) {
        return 0.0f;
    }
    // Rounding can push the ratio just past 1, where acos would return NaN.
    double cosine = std::clamp((fx * tx + fy * ty) / lengths, -1.0, 1.0);
    return static_cast<float>(std::acos(cosine) * (180.0 / 3.14159265358979323846));
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    // The cross term is positive counter-clockwise: right to up gives 1 * 1 - 0 * 0 = 1.
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

std::string Vector2::ToString() const {
    char text[112];
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", x, y);
    return text;
}

} // namespace Engine
