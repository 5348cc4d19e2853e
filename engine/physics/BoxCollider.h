#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

// An oriented box around `center` of edge lengths `size`, in the object's local space.
class BoxCollider : public Collider {
public:
    Vector3 center;
    Vector3 size = Vector3::one();

    ColliderShape ShapeAt(const Vector3& scale) const override;
};

} // namespace Engine
