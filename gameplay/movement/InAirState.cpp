/*
 * Gives the air states their shared steering and attack handling. Setup starts the listening and
 * CleanUp ends it; in between, a press sets a flag that SlamOnAttackPress uses up during a
 * movement step. The horizontal step rewrites the shared Velocity value, whose x and z come in as
 * world space and leave in the movement object's frame.
 */
#include "gameplay/movement/InAirState.h"

#include "core/events/UniversalEventsMagistral.h"
#include "core/events/values/EventPropagator.h"
#include "core/events/values/FloatValue.h"
#include "core/events/values/Vector3Value.h"
#include "engine/math/Quaternion.h"
#include "engine/transform/Transform.h"
#include "gameplay/content/JumpValues.h"
#include "gameplay/movement/Movement.h"

using Engine::Vector3;
using AttackCallback = Engine::Callback<void(const UEM::EventObjectPtr&)>;

namespace MovementStates {

void InAirState::Setup() {
    if (AttackPressedEvent) {
        UEM::UniversalEventsMagistral::Instance().RegisterForEvent(
            AttackCallback::Bind(this, &InAirState::AttackPressed), *AttackPressedEvent);
    }
}

void InAirState::CleanUp() {
    if (AttackPressedEvent) {
        UEM::UniversalEventsMagistral::Instance().UnregisterForEvent(
            AttackCallback::Bind(this, &InAirState::AttackPressed), *AttackPressedEvent);
    }
}

void InAirState::StartState(const Vector3& currentVelocity) {
    BaseState::StartState(currentVelocity);
    _AttackPressed = false;
}

void InAirState::CalculateHorizontalVelocity(const Vector3& currentVelocity, Engine::Transform& player) {
    const Engine::Quaternion toMovementFrame =
        Engine::Quaternion::Inverse(PlayerMovement->transform().rotation());
    const Vector3 direction = LimitSteering(currentVelocity, *HorizontalInput, *MaxAngleChange);
    if (direction == Vector3::zero()) {
        // Movement has already put the local vertical speed into y, so it is kept aside while the
        // whole vector is rotated, then restored.
        const float y = Velocity->y();
        Velocity->SetValue(toMovementFrame * Velocity->Value());
        Velocity->SetY(y);
        Velocity->SetX(Velocity->x() * (1 - InAirDrag->Value()));
        Velocity->SetZ(Velocity->z() * (1 - InAirDrag->Value()));
        return;
    }
    const Vector3 checked = CheckHorizontalDirection(direction, player);
    const float k = InAirSpeedMultiplier->Value();
    const float speed = SpeedHorizontal->Value();
    const float y = Velocity->y();
    Velocity->SetValue(toMovementFrame * Velocity->Value());
    // With k = 0.25, an old speed of 4 and a stick velocity of 8 give 0.75 * 4 + 0.25 * 8 = 5. A
    // direction blocked by a wall counts as zero and leaves 3.
    Velocity->SetZ((1 - k) * Velocity->z() + speed * checked.z * k);
    Velocity->SetX((1 - k) * Velocity->x() + speed * checked.x * k);
    Velocity->SetY(y);
}

void InAirState::AttackPressed(const UEM::EventObjectPtr&) {
    // A press while another state is current clears the flag instead of setting it.
    _AttackPressed = IsActive();
}

bool InAirState::SlamOnAttackPress() {
    if (!_AttackPressed) {
        return false;
    }
    Velocity->SetY(JumpValues->JumpPower->Value() * -2);
    _AttackPressed = false;
    return true;
}

} // namespace MovementStates
