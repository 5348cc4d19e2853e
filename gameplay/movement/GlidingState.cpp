#include "gameplay/movement/GlidingState.h"

#include "core/events/values/BoolValue.h"
#include "core/events/values/FloatValue.h"
#include "gameplay/movement/FallingState.h"
#include "gameplay/movement/InAirVelocity.h"
#include "gameplay/movement/JumpValues.h"
#include "gameplay/movement/Movement.h"

using Engine::Vector3;

namespace MovementStates {

void GlidingState::CalculateGravity() {
    Gravity->SetValue(GlidingGravity->Value());
}

void GlidingState::CalculateHorizontalVelocity(const Vector3& currentVelocity, Engine::Transform& player) {
    CalculateInAirVelocity(*this, currentVelocity, player,
                           {*HorizontalInput, *MaxAngleChange, *Velocity, SpeedHorizontal->Value(),
                            InAirSpeedMultiplier->Value(), InAirDrag->Value()});
}

void GlidingState::CalculateJumpVelocity() {
    if (!JumpValues->JumpPressed->Value()) {
        PlayerMovement->SetState<FallingState>();
    }
}

} // namespace MovementStates
