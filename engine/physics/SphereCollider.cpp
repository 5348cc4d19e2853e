#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace Engine {

ColliderShape SphereCollider::shape() const {
    Vector3 scale = chainScale();
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.center = Vector3::Scale(center, scale);
    s.radius = std::abs(radius) * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    return s;
}

} // namespace Engine
