/*
 * Scales a capsule so that it stays round under uneven scales, with a length never below its
 * diameter.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

namespace Engine {

ColliderShape CapsuleCollider::ShapeAt(const Vector3& scale) const {
    int axis = std::clamp(direction, 0, 2);
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.direction = axis;
    s.center = Vector3::Scale(center, scale);
    // The larger of the two cross-axis scales wins: for axis 1 these are axes 2 and 0.
    float across = std::max(std::abs(scale[(axis + 1) % 3]), std::abs(scale[(axis + 2) % 3]));
    s.radius = std::abs(radius) * across;
    s.height = std::max(std::abs(height * scale[axis]), 2 * s.radius);
    return s;
}

} // namespace Engine
