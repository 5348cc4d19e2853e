/*
 * Applies the falling gravity and in each step picks between starting a glide and slamming down.
 */
#include "gameplay/movement/FallingState.h"

#include "core/events/values/BoolValue.h"
#include "core/events/values/FloatValue.h"
#include "gameplay/content/JumpValues.h"
#include "gameplay/movement/GlidingState.h"
#include "gameplay/movement/Movement.h"

namespace MovementStates {

void FallingState::CalculateGravity() {
    Gravity->SetValue(FallingGravity->Value());
}

void FallingState::CalculateJumpVelocity() {
    // Gliding wins over a waiting slam: the early return leaves the attack press unread.
    if (JumpValues->JumpPressed->Value() && !JumpValues->IsGrounded->Value()) {
        PlayerMovement->SetState<GlidingState>();
        return;
    }
    SlamOnAttackPress();
}

} // namespace MovementStates
