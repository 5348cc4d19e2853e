/*
 * Runs the player's movement as a state machine over a physics body. Each fixed step first carries
 * out a pending state change, then lets the current state fill the shared Gravity and Velocity
 * values, and finally hands them to the body. Velocity is local while the states work and world
 * space between steps, which is why a wall push can be added to it directly. SetState only records
 * a request, and StartState performs it.
 */
#include "gameplay/movement/Movement.h"

#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/MatchEvents.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/transform/Transform.h"
#include "gameplay/movement/MovementSounds.h"

#include <algorithm>

using Engine::Quaternion;
using Engine::Vector3;
using Bus = UEM::UniversalEventsMagistral;
using GroundedCallback = ValuePrimitive<bool>::ChangeCallback;

namespace {
// Degrees between the contact normal and straight up: a slope of 15 counts as floor, an upright
// wall at 90 does not.
constexpr float WallAngle = 20;
constexpr float WallPush = 15;
} // namespace

Movement::Movement() {
    _States = {{&Engine::Type::Of<MovementStates::GroundState>(), &GroundState},
               {&Engine::Type::Of<MovementStates::JumpingState>(), &JumpingState},
               {&Engine::Type::Of<MovementStates::FallingState>(), &FallingState},
               {&Engine::Type::Of<MovementStates::GlidingState>(), &GlidingState}};
    for (auto* state : StatesInOrder()) {
        state->PlayerMovement = this;
    }
    currentState_ = &GroundState;
}

Engine::Rigidbody* Movement::PlayerBody() const {
    return Body.Get();
}

std::vector<MovementStates::BaseState*> Movement::StatesInOrder() {
    return {&GroundState, &JumpingState, &FallingState, &GlidingState};
}

void Movement::Awake() {
    if (!Body) {
        Body = GetComponent<Engine::Rigidbody>();
    }
    if (!Capsule) {
        Capsule = GetComponent<Engine::CapsuleCollider>();
    }
    for (auto* state : StatesInOrder()) {
        state->Setup();
    }
    // The ground state is requested and started at once, so the first fixed step finds an active
    // state. The body is looked up before this because StartState reads its velocity.
    currentState_ = &GroundState;
    SetState<MovementStates::GroundState>();
    StartState();
    Bus::Instance().RegisterForEvent<bool>(GroundedCallback::Bind(this, &Movement::Grounded), *IsGrounded);
}

void Movement::OnDestroy() {
    Bus::Instance().UnregisterForEvent<bool>(GroundedCallback::Bind(this, &Movement::Grounded), *IsGrounded);
    for (auto* state : StatesInOrder()) {
        state->CleanUp();
    }
}

void Movement::SetState(const Engine::Type& stateType) {
    // A pending ground state cannot be replaced, so a landing is not lost to a later request.
    // Among the other types the last request wins, and types outside _States are ignored.
    if (_TypeToStart == &Engine::Type::Of<MovementStates::GroundState>()) {
        return;
    }
    auto known = std::ranges::any_of(_States, [&](const auto& entry) { return entry.first == &stateType; });
    if (known) {
        _TypeToStart = &stateType;
    }
}

void Movement::StartState() {
    if (!_TypeToStart) {
        return;
    }
    if (LogStatesChange) {
        Engine::Log::Error("Start state " + _TypeToStart->FullName() + ", old state" +
                           currentState_->GetType().FullName());
    }
    Vector3 localVelocity = LocalBodyVelocity();
    MovementStates::BaseState* oldState = currentState_;
    auto next = std::ranges::find_if(_States, [&](const auto& entry) { return entry.first == _TypeToStart; });
    // The old state is inactive before it stops, and the new one becomes active only after its
    // StartState, so a state's own start and stop code runs while IsActive is false.
    oldState->SetIsActive(false);
    currentState_ = next->second;
    oldState->StopState();
    currentState_->StartState(localVelocity);
    currentState_->SetIsActive(true);
    // Cleared after the stop and start calls, so a SetState made inside them is discarded.
    _TypeToStart = nullptr;
    Bus::Instance().RaiseEvent<Events::MovementStateChangedEvent>(
        std::make_shared<const Events::MovementStateChangedEvent>(oldState, currentState_), this,
        Bus::EventLifeTime::OneTime);
}

Vector3 Movement::LocalBodyVelocity() const {
    Vector3 velocity = Body->velocity();
    // A velocity of 5 along the object's own z axis gives (0, 0, 5) whatever its heading.
    return Quaternion::Inverse(transform().rotation()) * velocity.normalized() * velocity.magnitude();
}

void Movement::GetYVelocity() {
    Velocity->SetY(LocalBodyVelocity().y);
}

void Movement::CalculateGrounded() {
    Engine::SphereCollider& probe = *GroundedCollider.Get();
    int found = Engine::Physics::OverlapSphereNonAlloc(probe.transform().position(), probe.radius,
                                                       _AllocedCollider, EnvironmentLayers.value);
    bool grounded = found == 1;
    // Written only on a change, so an unchanged result does not set the value again.
    if (grounded != IsGrounded->Value()) {
        IsGrounded->SetValue(grounded);
    }
    if (IsGrounded->Value()) {
        IsFalling->SetValue(false);
    }
}

void Movement::CalculateGravity() {
    currentState_->CalculateGravity();
}

void Movement::CalculateHorizontalVelocity() {
    // The states receive the ground probe's transform as the player, so the wall check casts from
    // the probe's position and rotation.
    currentState_->CalculateHorizontalVelocity(LocalBodyVelocity(), GroundedCollider->transform());
}

void Movement::CalculateJumpVelocity() {
    currentState_->CalculateJumpVelocity();
}

void Movement::ApplyVelocity() {
    Vector3 local = Velocity->Value();
    Velocity->SetValue(transform().rotation() * local.normalized() * local.magnitude());
    Body->SetVelocity(Velocity->Value());
    // Scaled by the mass: a gravity of 10 on a mass of 2 gives a downward force of 20.
    Body->AddForce(Vector3(0, -Gravity->Value() * Body->mass(), 0));
}

// The order matters: the body's vertical speed is read before the jump step may overwrite it, and
// grounding is refreshed before the states test it. A change requested during the step waits for
// the next StartState.
void Movement::FixedUpdate() {
    StartState();
    GetYVelocity();
    CalculateGrounded();
    CalculateGravity();
    CalculateHorizontalVelocity();
    CalculateJumpVelocity();
    ApplyVelocity();
}

void Movement::Grounded(bool oldValue, ValuePrimitive<bool>& isGrounded) {
    // Only the change from airborne to grounded counts as a landing.
    if (!oldValue && isGrounded.Value()) {
        SetState<MovementStates::GroundState>();
        MovementSounds::PlayOnce("land");
    }
}

void Movement::OnCollisionEnter(const Engine::Collision& collision) {
    int environment = Engine::LayerMask::NameToLayer("Environment");
    if (collision.contacts.empty()) {
        return;
    }
    Vector3 normal = collision.contacts.front().normal;
    float angle = Vector3::Angle(normal, Vector3::up());
    if (!collision.gameObject || collision.gameObject->layer != environment) {
        return;
    }
    // On the ground there is no push. In the air, a wall normal of (1, 0, 0) adds 15 to x, which
    // the next horizontal step turns into the local frame and brakes or blends.
    if (angle > WallAngle && !dynamic_cast<MovementStates::GroundState*>(currentState_)) {
        Velocity->SetValue(Velocity->Value() + normal * WallPush);
    }
}

void Movement::RunDelayed(float time, bool waitFrame, std::function<void()> action) {
    StartRoutine(DelayedRun(time, waitFrame, std::move(action)));
}

// The action is taken by value, so the routine keeps its own copy while it is suspended. With
// waitFrame, the frame comes before the timed wait, not instead of it.
Engine::Routine Movement::DelayedRun(float time, bool waitFrame, std::function<void()> action) {
    if (waitFrame) {
        co_await Engine::NextFrame();
    }
    co_await Engine::WaitForSeconds(time);
    action();
}
