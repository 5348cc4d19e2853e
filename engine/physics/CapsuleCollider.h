#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

// A capsule around `center` in the object's local space along the axis `direction` (0 X, 1 Y,
// 2 Z); `height` is its full length, caps included (never less than the diameter).
class CapsuleCollider : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;
    float height = 2;
    int direction = 1;

    ColliderShape ShapeAt(const Vector3& scale) const override;
};

} // namespace Engine
