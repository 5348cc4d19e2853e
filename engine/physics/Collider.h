#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/physics/ColliderShape.h"
#include "engine/render/Bounds.h"

#include <cstdint>

namespace Engine {

class Rigidbody;

// A shape that takes part in physics and queries. On an object with a Rigidbody (or below one) it
// moves with that body; otherwise it is static. A trigger only reports overlaps (OnTriggerEnter,
// Stay, Exit) and does not push. The object's scale applies; its layer filters contacts and
// queries. Disabling a collider (or its object) ends its contacts with exit reports.
class Collider : public Component {
public:
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger) { isTrigger_ = trigger; }
    // The enabled rigid body on this object or the nearest ancestor that has one (the first
    // rigid body of each object counts), found again only after the hierarchy changed.
    Rigidbody* attachedRigidbody() const;
    // The world box around the shape.
    Bounds bounds() const;

    // The geometry with the scale of the object applied.
    ColliderShape shape() const { return ShapeAt(chainScale()); }
    // The geometry under that scale.
    virtual ColliderShape ShapeAt(const Vector3& scale) const = 0;
    // The scale the shape takes: the product of the local scales from the object up to its root.
    Vector3 chainScale() const;

protected:
    Collider() = default;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    bool isTrigger_ = false;
    void* slot_ = nullptr; // the world's record while registered
    mutable Rigidbody* attached_ = nullptr;
    mutable uint64_t attachedVersion_ = 0; // the HierarchyVersion attached_ was found at
};

} // namespace Engine
