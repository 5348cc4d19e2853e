/*
 * Ties a collider to the physics world and to its place in the object hierarchy. Enabling
 * registers it and disabling removes it, while the walks up the parents find its rigid body and
 * its combined scale. The rigid body is cached until the hierarchy version changes.
 */
#include "engine/physics/Collider.h"

#include "engine/object/GameObject.h"
#include "engine/object/HierarchyVersion.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/transform/Transform.h"

#include <cmath>

namespace Engine {

Rigidbody* Collider::attachedRigidbody() const {
    const uint64_t version = HierarchyVersion::Current();
    if (attachedVersion_ == version) {
        return attached_;
    }
    attached_ = nullptr;
    for (GameObject* object = gameObject(); object; object = object->parent()) {
        // Only a body registered with the world counts; otherwise the search goes on to the
        // parent.
        if (auto* body = object->GetComponent<Rigidbody>(); body && body->slot_) {
            attached_ = body;
            break;
        }
    }
    attachedVersion_ = version;
    return attached_;
}

Vector3 Collider::chainScale() const {
    Vector3 scale = Vector3::one();
    for (GameObject* object = gameObject(); object; object = object->parent()) {
        scale = Vector3::Scale(scale, object->transform().localScale());
    }
    return scale;
}

Bounds Collider::bounds() const {
    ColliderShape s = shape();
    Quaternion rotation = transform().rotation();
    Vector3 local = s.LocalExtents();
    Vector3 extents;
    for (int axis = 0; axis < 3; ++axis) {
        Vector3 unit;
        unit[axis] = 1;
        Vector3 turned = rotation * unit;
        for (int i = 0; i < 3; ++i) {
            // Sums what each turned local axis adds: extents (1, 2, 3) turned 90 degrees about Z
            // become (2, 1, 3).
            extents[i] += std::abs(turned[i]) * local[axis];
        }
    }
    Bounds box;
    box.center = transform().position() + rotation * s.center;
    box.extents = extents;
    return box;
}

void Collider::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}

void Collider::OnDisable() {
    if (slot_) {
        PhysicsWorld::Get().Remove(*this);
    }
}

} // namespace Engine
