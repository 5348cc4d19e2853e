/*
 * Keeps a body's motion state between physics steps. Forces gather in pendingForce_ for the next
 * step, while impulses change velocity_ at once. Explosions are reduced to one push through
 * AddForce, so kinematic bodies ignore them too. Enabling registers the body with PhysicsWorld,
 * and disabling removes it only while slot_ is set.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/transform/Transform.h"

#include <algorithm>

namespace Engine {

void Rigidbody::SetMass(float mass) {
    // The floor keeps the division by mass_ in AddForce off zero: a mass of 0 becomes 1e-7.
    mass_ = std::max(mass, 1e-7f);
}

Vector3 Rigidbody::position() const {
    return movePosition_ ? *movePosition_ : transform().position();
}

Quaternion Rigidbody::rotation() const {
    return moveRotation_ ? *moveRotation_ : transform().rotation();
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (isKinematic_) {
        return;
    }
    switch (mode) {
    case ForceMode::Force:
        pendingForce_ += force;
        break;
    case ForceMode::Acceleration:
        pendingForce_ += force * mass_;
        break;
    case ForceMode::Impulse:
        velocity_ += force / mass_;
        break;
    case ForceMode::VelocityChange:
        velocity_ += force;
        break;
    }
}

void Rigidbody::AddExplosionForce(float explosionForce, const Vector3& position, float radius,
                                  float upwardsModifier, ForceMode mode) {
    Vector3 at = transform().position();
    float distance = Vector3::Distance(at, position);
    if (radius > 0 && distance > radius) {
        return;
    }
    Vector3 from = position - Vector3(0, upwardsModifier, 0);
    Vector3 direction = (at - from).normalized();
    if (direction == Vector3::zero()) {
        direction = Vector3::up();
    }
    // Distance is measured from the real centre, not the lowered one: at 2.5 of radius 10 the
    // falloff is 0.75, so a force of 100 pushes with 75.
    float falloff = radius > 0 ? 1 - distance / radius : 1;
    AddForce(direction * (explosionForce * falloff), mode);
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}

void Rigidbody::OnDisable() {
    if (slot_) {
        PhysicsWorld::Get().Remove(*this);
    }
}

} // namespace Engine
