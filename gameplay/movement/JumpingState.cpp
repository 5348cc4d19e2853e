/*
 * Applies the jumping gravity and ends the rise once the player is high enough above the take-off
 * point.
 */
#include "gameplay/movement/JumpingState.h"

#include "core/events/values/BoolValue.h"
#include "core/events/values/FloatValue.h"
#include "core/events/values/Vector3Value.h"
#include "engine/transform/Transform.h"
#include "gameplay/content/JumpValues.h"
#include "gameplay/movement/FallingState.h"
#include "gameplay/movement/GlidingState.h"
#include "gameplay/movement/Movement.h"

namespace MovementStates {

void JumpingState::CalculateGravity() {
    Gravity->SetValue(JumpingGravity->Value());
}

void JumpingState::CalculateJumpVelocity() {
    float height = PlayerMovement->transform().position().y - JumpValues->JumpStartedHeight->Value();
    // With a take-off at 2 and a jump height of 3, a position of 5 still counts as rising; 5.1
    // ends the jump and cuts a vertical speed of 8 to 4.
    if (height > JumpValues->JumpHeight->Value()) {
        Velocity->SetY(Velocity->y() * 0.5f);
        if (JumpValues->JumpPressed->Value()) {
            PlayerMovement->SetState<GlidingState>();
        } else {
            PlayerMovement->SetState<FallingState>();
        }
    } else {
        SlamOnAttackPress();
    }
}

} // namespace MovementStates
