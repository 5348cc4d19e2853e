/*
 * Awake settles which body to push and records its flags along with this object's transform, so it
 * has to run before React or Restore. Without a body React does nothing, while Restore still
 * resets the transform.
 */
#include "utilities/reactors/AddForceReactor.h"

namespace Common::Behaviours::Reactors {

void AddForceReactor::Awake() {
    body = applyForceTo.Get() ? applyForceTo.Get() : GetComponent<Engine::Rigidbody>();
    basePosition = transform().position();
    baseRotation = transform().rotation();
    baseScale = transform().localScale();
    if (Engine::Rigidbody* rigidbody = body.Get()) {
        baseUseGravity = rigidbody->useGravity();
        baseIsKinematic = rigidbody->isKinematic();
    }
}

void AddForceReactor::React() {
    Engine::Rigidbody* rigidbody = body.Get();
    if (!rigidbody) {
        return;
    }
    // The flags change before the force is added, so the push meets the body in its new state.
    rigidbody->SetUseGravity(useGravity);
    rigidbody->SetIsKinematic(isKinematic);
    Engine::Vector3 direction;
    if (Engine::Transform* origin = pushOrigin.Get()) {
        Engine::Vector3 away = rigidbody->transform().position() - origin->position();
        // A body exactly at the origin gives no direction to normalize; direction then keeps its
        // default value, as it does without an origin.
        if (away.sqrMagnitude() > 0) {
            direction = away.normalized();
        }
    }
    rigidbody->AddForce(direction * forcePower, forceMode);
}

void AddForceReactor::Restore() {
    if (Engine::Rigidbody* rigidbody = body.Get()) {
        rigidbody->SetUseGravity(baseUseGravity);
        rigidbody->SetIsKinematic(baseIsKinematic);
    }
    transform().SetPositionAndRotation(basePosition, baseRotation);
    transform().SetLocalScale(baseScale);
}

} // namespace Common::Behaviours::Reactors
