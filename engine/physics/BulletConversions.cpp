/*
 * Builds the Bullet shape for a scaled ColliderShape, raising tiny or zero sizes to a small
 * minimum so that flat colliders keep some volume.
 */
#include "engine/physics/BulletConversions.h"

#include <algorithm>

namespace Engine {

std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& s) {
    constexpr float smallest = 1e-4f;
    switch (s.kind) {
    case ColliderShape::Kind::Box: {
        btVector3 half = ToBt(s.halfExtents);
        half.setMax(btVector3(smallest, smallest, smallest));
        auto box = std::make_unique<btBoxShape>(half);
        // The margin lies inside the box; keep it small next to thin boxes.
        box->setMargin(std::min(0.04f, half.minAxis() == 0 ? half.x() * 0.2f : half[half.minAxis()] * 0.2f));
        return box;
    }
    case ColliderShape::Kind::Sphere:
        return std::make_unique<btSphereShape>(std::max(s.radius, smallest));
    case ColliderShape::Kind::Capsule: {
        float radius = std::max(s.radius, smallest);
        // Bullet's capsule height leaves out the caps: radius 0.5 and full height 2 give a
        // cylinder of 1. A height below the diameter gives 0, which amounts to a sphere.
        float cylinder = std::max(0.0f, s.height - 2 * radius);
        if (s.direction == 0) {
            return std::make_unique<btCapsuleShapeX>(radius, cylinder);
        }
        if (s.direction == 2) {
            return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
        }
        return std::make_unique<btCapsuleShape>(radius, cylinder);
    }
    }
    return nullptr;
}

} // namespace Engine
