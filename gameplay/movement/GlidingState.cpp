/*
 * Applies the gliding gravity until jump is released, then requests the fall.
 */
#include "gameplay/movement/GlidingState.h"

#include "core/events/values/BoolValue.h"
#include "core/events/values/FloatValue.h"
#include "gameplay/content/JumpValues.h"
#include "gameplay/movement/FallingState.h"
#include "gameplay/movement/Movement.h"

namespace MovementStates {

void GlidingState::CalculateGravity() {
    Gravity->SetValue(GlidingGravity->Value());
}

void GlidingState::CalculateJumpVelocity() {
    // The switch is only requested here; the falling gravity applies from the next step.
    if (!JumpValues->JumpPressed->Value()) {
        PlayerMovement->SetState<FallingState>();
    }
}

} // namespace MovementStates
