/*
 * Scales the centre per axis but the radius by one factor, so the shape stays a sphere.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace Engine {

ColliderShape SphereCollider::ShapeAt(const Vector3& scale) const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.center = Vector3::Scale(center, scale);
    // Radius 0.5 under scale (1, -3, 2) becomes 1.5.
    s.radius = std::abs(radius) * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    return s;
}

} // namespace Engine
