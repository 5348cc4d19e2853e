#include "gameplay/movement/FallingState.h"

#include "core/events/UniversalEventsMagistral.h"
#include "core/events/values/BoolValue.h"
#include "core/events/values/EventPropagator.h"
#include "core/events/values/FloatValue.h"
#include "core/events/values/Vector3Value.h"
#include "gameplay/movement/GlidingState.h"
#include "gameplay/movement/InAirVelocity.h"
#include "gameplay/movement/JumpValues.h"
#include "gameplay/movement/Movement.h"

using Engine::Vector3;
using AttackCallback = Engine::Callback<void(const UEM::EventObjectPtr&)>;

namespace MovementStates {

void FallingState::Setup() {
    if (AttackPressedEvent) {
        UEM::UniversalEventsMagistral::Instance().RegisterForEvent(
            AttackCallback::Bind(this, &FallingState::AttackPressed), *AttackPressedEvent);
    }
}

void FallingState::CleanUp() {
    if (AttackPressedEvent) {
        UEM::UniversalEventsMagistral::Instance().UnregisterForEvent(
            AttackCallback::Bind(this, &FallingState::AttackPressed), *AttackPressedEvent);
    }
}

void FallingState::StartState(const Vector3& currentVelocity) {
    BaseState::StartState(currentVelocity);
    _AttackPressed = false;
}

void FallingState::CalculateGravity() {
    Gravity->SetValue(FallingGravity->Value());
}

void FallingState::CalculateHorizontalVelocity(const Vector3& currentVelocity, Engine::Transform& player) {
    CalculateInAirVelocity(*this, currentVelocity, player,
                           {*HorizontalInput, *MaxAngleChange, *Velocity, SpeedHorizontal->Value(),
                            InAirSpeedMultiplier->Value(), InAirDrag->Value()});
}

void FallingState::CalculateJumpVelocity() {
    if (JumpValues->JumpPressed->Value() && !JumpValues->IsGrounded->Value()) {
        PlayerMovement->SetState<GlidingState>();
        return;
    }
    if (_AttackPressed) {
        Velocity->SetY(JumpValues->JumpPower->Value() * -2);
        _AttackPressed = false;
    }
}

void FallingState::AttackPressed(const UEM::EventObjectPtr&) {
    _AttackPressed = IsActive();
}

} // namespace MovementStates
