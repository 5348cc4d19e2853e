#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyConstraints.h"

#include <optional>

namespace Engine {

// Puts its object under the physics simulation. A dynamic body moves under gravity, forces and
// contacts, and the step writes its pose to the transform; a kinematic one moves only where code
// puts it (MovePosition, MoveRotation, or its transform) and pushes dynamic bodies aside. Its
// colliders are the ones on its object and on descendants without a body of their own. Moving the
// transform by code teleports the body at the next step or query. Velocities are in world space,
// angular ones in radians per second.
class Rigidbody : public Component {
public:
    float mass() const { return mass_; }
    void SetMass(float mass);
    float drag() const { return drag_; }
    void SetDrag(float drag) { drag_ = drag < 0 ? 0 : drag; }
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag) { angularDrag_ = drag < 0 ? 0 : drag; }
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use) { useGravity_ = use; }
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic) { isKinematic_ = kinematic; }
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints) { constraints_ = constraints; }

    Vector3 velocity() const { return velocity_; }
    void SetVelocity(const Vector3& velocity) { velocity_ = velocity; }
    Vector3 angularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(const Vector3& velocity) { angularVelocity_ = velocity; }

    // Where the body is: the pending kinematic move if there is one, else its transform.
    Vector3 position() const;
    Quaternion rotation() const;

    // Force and Acceleration act during the next fixed step; Impulse and VelocityChange change
    // the velocity now. Nothing for a kinematic body.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    // A push away from `position` along the line from it (lowered by `upwardsModifier`) to the
    // body, of `explosionForce` falling off linearly to nothing at `radius` from the body's
    // position (no falloff for a radius of 0). Nothing beyond the radius.
    void AddExplosionForce(float explosionForce, const Vector3& position, float radius,
                           float upwardsModifier = 0, ForceMode mode = ForceMode::Force);
    // Moves the body there during the next fixed step; a kinematic body sweeps there and pushes
    // what it meets, a dynamic one is placed there.
    void MovePosition(const Vector3& position) { movePosition_ = position; }
    void MoveRotation(const Quaternion& rotation) { moveRotation_ = rotation; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class Collider;
    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    Vector3 velocity_;
    Vector3 angularVelocity_;
    Vector3 pendingForce_; // newtons for the next step
    std::optional<Vector3> movePosition_;
    std::optional<Quaternion> moveRotation_;
    Vector3 stepStartVelocity_; // velocity when the last step began, for collision reports
    void* slot_ = nullptr;      // the world's record while registered
};

} // namespace Engine
