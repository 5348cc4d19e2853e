/*
 * Once per frame, compares the address of the current movement state with the movement's own
 * ground and gliding members and writes both results as animator flags.
 */
#include "gameplay/movement/MovementAnimationDriver.h"

#include "engine/animation/Animator.h"
#include "gameplay/movement/Movement.h"

void MovementAnimationDriver::Update() {
    ::Movement* movement = Movement.Get();
    Engine::Animator* animator = Animator.Get();
    // Without a current state both flags keep their last values.
    if (movement == nullptr || animator == nullptr || movement->CurrentState() == nullptr) {
        return;
    }
    const MovementStates::BaseState* state = movement->CurrentState();
    animator->SetBool(InAirParameter, state != &movement->GroundState);
    animator->SetBool(GlidingParameter, state == &movement->GlidingState);
}
