#include "gameplay/movement/JumpingState.h"

#include "core/events/UniversalEventsMagistral.h"
#include "core/events/values/EventPropagator.h"
#include "core/events/values/FloatValue.h"
#include "core/events/values/Vector3Value.h"
#include "engine/transform/Transform.h"
#include "gameplay/movement/FallingState.h"
#include "gameplay/movement/GlidingState.h"
#include "gameplay/movement/InAirVelocity.h"
#include "gameplay/movement/JumpValues.h"
#include "gameplay/movement/Movement.h"

using Engine::Vector3;
using AttackCallback = Engine::Callback<void(const UEM::EventObjectPtr&)>;

namespace MovementStates {

void JumpingState::Setup() {
    if (AttackPressedEvent) {
        UEM::UniversalEventsMagistral::Instance().RegisterForEvent(
            AttackCallback::Bind(this, &JumpingState::AttackPressed), *AttackPressedEvent);
    }
}

void JumpingState::CleanUp() {
    if (AttackPressedEvent) {
        UEM::UniversalEventsMagistral::Instance().UnregisterForEvent(
            AttackCallback::Bind(this, &JumpingState::AttackPressed), *AttackPressedEvent);
    }
}

void JumpingState::StartState(const Vector3& currentVelocity) {
    BaseState::StartState(currentVelocity);
    _AttackPressed = false;
}

void JumpingState::CalculateGravity() {
    Gravity->SetValue(JumpingGravity->Value());
}

void JumpingState::CalculateHorizontalVelocity(const Vector3& currentVelocity, Engine::Transform& player) {
    CalculateInAirVelocity(*this, currentVelocity, player,
                           {*HorizontalInput, *MaxAngleChange, *Velocity, SpeedHorizontal->Value(),
                            InAirSpeedMultiplier->Value(), InAirDrag->Value()});
}

void JumpingState::CalculateJumpVelocity() {
    float height = PlayerMovement->transform().position().y - JumpValues->JumpStartedHeight->Value();
    if (height > JumpValues->JumpHeight->Value()) {
        Velocity->SetY(Velocity->y() * 0.5f);
        if (JumpValues->JumpPressed->Value()) {
            PlayerMovement->SetState<GlidingState>();
        } else {
            PlayerMovement->SetState<FallingState>();
        }
    } else if (_AttackPressed) {
        Velocity->SetY(JumpValues->JumpPower->Value() * -2);
        _AttackPressed = false;
    }
}

void JumpingState::AttackPressed(const UEM::EventObjectPtr&) {
    _AttackPressed = IsActive();
}

} // namespace MovementStates
