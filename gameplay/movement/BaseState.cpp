#include "gameplay/movement/BaseState.h"

#include "core/events/values/FloatValue.h"
#include "core/events/values/Vector2Value.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/transform/Transform.h"

#include <cmath>

using Engine::Quaternion;
using Engine::Vector3;

namespace MovementStates {

namespace {
constexpr float MinCheckedSqrMagnitude = 0.2f;
constexpr float RayHeight = 0.7f;
constexpr float RayLead = 0.8f;
constexpr float RayLength = 1;

// The mask of one layer, its index taken modulo 32 the way shift counts wrap (an unnamed layer,
// index -1, gives bit 31).
int SingleLayerMask(int layer) {
    return static_cast<int>(1u << (static_cast<unsigned>(layer) & 31u));
}
} // namespace

void BaseState::StartState(const Vector3& currentVelocity) {
    _StartVelocity = currentVelocity;
}

Vector3 BaseState::CheckHorizontalDirection(const Vector3& direction, const Engine::Transform& player) {
    if (!UseDirectionCheck || direction.sqrMagnitude() < MinCheckedSqrMagnitude) {
        return direction;
    }
    Vector3 world = player.rotation() * direction;
    Vector3 origin = player.position() + Vector3(0, RayHeight, 0) + world * RayLead;
    int mask = SingleLayerMask(Engine::LayerMask::NameToLayer("Environment"));
    if (Engine::Physics::RaycastNonAlloc(origin, world, raycastHitsCache, RayLength, mask) > 0) {
        return Vector3::zero();
    }
    return Quaternion::Inverse(player.rotation()) * world;
}

Vector3 BaseState::LimitSteering(const Vector3& currentVelocity, const Vector2Value& input,
                                 const FloatValue& maxAngleChange) {
    Vector3 direction(input.Value().x, 0, input.Value().y);
    // The turn is the one about the vertical, between the horizontal parts: a vertical speed
    // (a rise, a fall, the floor's contact jitter) neither counts as motion to turn from nor
    // widens the angle.
    Vector3 motion(currentVelocity.x, 0, currentVelocity.z);
    if (motion == Vector3::zero() || direction == Vector3::zero()) {
        return direction;
    }
    float length = direction.magnitude();
    float angle = Vector3::SignedAngle(motion, direction.normalized(), Vector3::up());
    float limit = maxAngleChange.Value();
    if (std::abs(angle) <= limit) {
        return direction;
    }
    float turn = angle < 0 ? -limit : limit;
    Vector3 turned = (Quaternion::AngleAxis(turn, Vector3::up()) * currentVelocity).normalized();
    return {turned.x * length, turned.y, turned.z * length};
}

} // namespace MovementStates
