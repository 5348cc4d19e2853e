#pragma once

#include "engine/math/Vector3.h"

namespace Engine {

class Collider;

// One point where two colliders touch, seen from the receiver of the collision report.
struct ContactPoint {
    Vector3 point;
    // Unit normal pointing from the other collider towards the receiver's.
    Vector3 normal;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
    // Distance between the surfaces; negative while they interpenetrate.
    float separation = 0;
};

} // namespace Engine
