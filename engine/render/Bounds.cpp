/*
 * Derives the corners from center and extents, works on those, and lets SetMinMax turn a grown box
 * back into the stored form. The two tests go axis by axis and stop at the first axis that
 * separates.
 */
#include "engine/render/Bounds.h"

namespace Engine {

void Bounds::SetMinMax(const Vector3& min, const Vector3& max) {
    center = (min + max) * 0.5f;
    extents = (max - min) * 0.5f;
}

void Bounds::Encapsulate(const Vector3& point) {
    SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    SetMinMax(Vector3::Min(min(), other.min()), Vector3::Max(max(), other.max()));
}

bool Bounds::Contains(const Vector3& point) const {
    Vector3 lo = min(), hi = max();
    for (int axis = 0; axis < 3; ++axis) {
        if (point[axis] < lo[axis] || point[axis] > hi[axis]) {
            return false;
        }
    }
    return true;
}

bool Bounds::Intersects(const Bounds& other) const {
    Vector3 lo = min(), hi = max(), otherLo = other.min(), otherHi = other.max();
    for (int axis = 0; axis < 3; ++axis) {
        if (lo[axis] > otherHi[axis] || hi[axis] < otherLo[axis]) {
            return false;
        }
    }
    return true;
}

Bounds Bounds::Transformed(const Matrix4x4& matrix) const {
    // Starts as a zero-size box on corner 0 (all signs negative), so that the result takes in
    // nothing but the eight corners. The bits of 1 to 7 pick the signs of the others: 5 gives (+,
    // -, +).
    Bounds result(matrix.MultiplyPoint3x4(min()), Vector3::zero());
    for (int corner = 1; corner < 8; ++corner) {
        Vector3 signs((corner & 4) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f, (corner & 1) ? 1.0f : -1.0f);
        result.Encapsulate(matrix.MultiplyPoint3x4(center + Vector3::Scale(signs, extents)));
    }
    return result;
}

} // namespace Engine
