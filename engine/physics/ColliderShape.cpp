/*
 * Gives a shape's unrotated extents and the exact comparison by which edits are noticed.
 */
#include "engine/physics/ColliderShape.h"

#include <algorithm>

namespace Engine {

Vector3 ColliderShape::LocalExtents() const {
    switch (kind) {
    case Kind::Box:
        return halfExtents;
    case Kind::Sphere:
        return {radius, radius, radius};
    case Kind::Capsule: {
        Vector3 extents(radius, radius, radius);
        // Radius 0.5 and height 2 along Y give (0.5, 1, 0.5); the max keeps a short capsule at
        // least as long as its caps.
        extents[direction] = std::max(height * 0.5f, radius);
        return extents;
    }
    }
    return {};
}

bool ColliderShape::operator==(const ColliderShape& o) const {
    // Exact: any edit, however small, rebuilds the shape.
    auto same = [](const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; };
    return kind == o.kind && same(center, o.center) && same(halfExtents, o.halfExtents) &&
           radius == o.radius && height == o.height && direction == o.direction;
}

} // namespace Engine
