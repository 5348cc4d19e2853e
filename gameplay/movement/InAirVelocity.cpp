/*
 * Computes one step of air steering: limits the stick's turn, then either brakes or blends the
 * velocity it was handed by reference. That velocity must come in with world-space x and z and a y
 * already in the movement object's frame.
 */
#include "gameplay/movement/InAirVelocity.h"

#include "core/events/values/Vector3Value.h"
#include "engine/math/Quaternion.h"
#include "engine/transform/Transform.h"
#include "gameplay/movement/BaseState.h"
#include "gameplay/movement/Movement.h"

using Engine::Vector3;

namespace MovementStates {

namespace {
Vector3 IntoMovementFrame(const BaseState& state, const Vector3& world) {
    return Engine::Quaternion::Inverse(state.PlayerMovement->transform().rotation()) * world;
}
} // namespace

void CalculateInAirVelocity(BaseState& state, const Vector3& currentVelocity, Engine::Transform& player,
                            const InAirSteering& steering) {
    Vector3Value& velocity = steering.velocity;
    Vector3 direction =
        BaseState::LimitSteering(currentVelocity, steering.horizontalInput, steering.maxAngleChange);
    if (direction == Vector3::zero()) {
        // Saved because rotating the vector could mix x and z into y when the object is tilted.
        float y = velocity.y();
        velocity.SetValue(IntoMovementFrame(state, velocity.Value()));
        velocity.SetY(y);
        // A drag of 0.1 takes a speed of 10 to 9.
        velocity.SetX(velocity.x() * (1 - steering.inAirDrag));
        velocity.SetZ(velocity.z() * (1 - steering.inAirDrag));
        return;
    }
    Vector3 checked = state.CheckHorizontalDirection(direction, player);
    float k = steering.inAirSpeedMultiplier;
    float speed = steering.speedHorizontal;
    float y = velocity.y();
    velocity.SetValue(IntoMovementFrame(state, velocity.Value()));
    // A multiplier of 1 drops the old speed entirely, and 0 ignores the stick.
    velocity.SetZ((1 - k) * velocity.z() + speed * checked.z * k);
    velocity.SetX((1 - k) * velocity.x() + speed * checked.x * k);
    velocity.SetY(y);
}

} // namespace MovementStates
