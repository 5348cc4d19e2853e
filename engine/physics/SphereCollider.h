#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

// A sphere around `center` in the object's local space; the largest axis of the scale scales it.
class SphereCollider : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;

    ColliderShape ShapeAt(const Vector3& scale) const override;
};

} // namespace Engine
