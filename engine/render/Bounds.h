#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace Engine {

// Axis-aligned box given by its center and its extents (half its size).
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    Bounds(const Vector3& center_, const Vector3& size) : center(center_), extents(size * 0.5f) {}

    Vector3 size() const { return extents * 2.0f; }
    void SetSize(const Vector3& size) { extents = size * 0.5f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void SetMinMax(const Vector3& min, const Vector3& max);

    // Grows the box to take in the point or the other box.
    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& other);
    // Inside or on a face.
    bool Contains(const Vector3& point) const;
    // The boxes overlap or touch.
    bool Intersects(const Bounds& other) const;

    // The axis-aligned box around the eight corners of this box carried by `matrix`.
    Bounds Transformed(const Matrix4x4& matrix) const;
};

} // namespace Engine
