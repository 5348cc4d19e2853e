/*
 * Turns the box's centre and edge lengths into a scaled shape, keeping half extents non-negative
 * when a scale mirrors the object.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

namespace Engine {

ColliderShape BoxCollider::ShapeAt(const Vector3& scale) const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.center = Vector3::Scale(center, scale);
    Vector3 scaled = Vector3::Scale(size, scale) * 0.5f;
    s.halfExtents = {std::abs(scaled.x), std::abs(scaled.y), std::abs(scaled.z)};
    return s;
}

} // namespace Engine
