/*
 * Drives the player on the floor: each step sets the ground gravity, writes the stick's horizontal
 * velocity into the shared Velocity value, then decides whether to stay, fall or take off.
 * Velocity is written in the local frame here, and Movement turns it to world space afterwards.
 * State changes are requests that Movement carries out at the start of its next step.
 */
#include "gameplay/movement/GroundState.h"

#include "core/events/values/FloatValue.h"
#include "core/events/values/ReferenceValue.h"
#include "core/events/values/Vector2Value.h"
#include "core/events/values/Vector3Value.h"
#include "engine/animation/Animator.h"
#include "engine/transform/Transform.h"
#include "gameplay/content/JumpValues.h"
#include "gameplay/movement/FallingState.h"
#include "gameplay/movement/JumpingState.h"
#include "gameplay/movement/Movement.h"
#include "gameplay/movement/MovementSounds.h"

using Engine::Vector3;

namespace MovementStates {

namespace {
// Compared with a squared speed, so moving begins above about 0.45 units per second, the root of
// 0.2.
constexpr float MovingSqrMagnitude = 0.2f;
}

void GroundState::CleanUp() {
    walking = false;
}

void GroundState::StartState(const Vector3&) {
    MovementSounds::StopGroup("glide");
}

void GroundState::StopState() {
    SetWalkingParameter(false);
    MovementSounds::PlayLoop("glide");
    walking = false;
}

void GroundState::CalculateGravity() {
    Gravity->SetValue(DefaultValue->Value());
}

void GroundState::CalculateHorizontalVelocity(const Vector3& currentVelocity, Engine::Transform& player) {
    // The turn is limited first, so the wall check tests the direction the player will really
    // take.
    Vector3 direction =
        CheckHorizontalDirection(LimitSteering(currentVelocity, *HorizontalInput, *MaxAngleChange), player);
    float speed = SpeedHorizontal->Value();
    Velocity->SetZ(speed * direction.z);
    Velocity->SetX(speed * direction.x);

    bool moving = Velocity->Value().sqrMagnitude() > MovingSqrMagnitude;
    SetWalkingParameter(moving);
    // Acts only on a change, so the loop is started once per walk and not again in every step.
    if (moving && !walking) {
        walking = true;
        MovementSounds::PlayLoop("walk");
    } else if (!moving && walking) {
        MovementSounds::StopGroup("walk");
        walking = false;
    }
}

void GroundState::CalculateJumpVelocity() {
    if (!JumpValues->IsGrounded->Value()) {
        PlayerMovement->SetState<FallingState>();
        return;
    }
    // Holding the button gives one jump: the take-off sets JumpPressedHandled, and no other
    // follows while it stays set.
    if (JumpValues->JumpPressedHandled->Value() || !JumpValues->JumpPressed->Value()) {
        return;
    }
    Velocity->SetY(JumpValues->JumpPower->Value());
    JumpValues->IsFalling->SetValue(false);
    // JumpingState measures its rise from this height.
    JumpValues->JumpStartedHeight->SetValue(PlayerMovement->transform().position().y);
    PlayerMovement->SetState<JumpingState>();
    JumpValues->IsGrounded->SetValue(false);
    MovementSounds::PlayOnce("jump");
    JumpValues->JumpPressedHandled->SetValue(true);
}

void GroundState::SetWalkingParameter(bool moving) {
    for (const auto& reference : Animators) {
        // Empty references and those without an animator are skipped.
        if (auto* animator = reference ? reference->As<Engine::Animator>() : nullptr) {
            animator->SetBool("Walking", moving);
        }
    }
}

} // namespace MovementStates
