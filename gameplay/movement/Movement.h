#pragma once

#include "core/events/values/BoolValue.h"
#include "core/events/values/FloatValue.h"
#include "core/events/values/Vector3Value.h"
#include "engine/object/Component.h"
#include "engine/physics/LayerMask.h"
#include "engine/routines/Routine.h"
#include "gameplay/movement/FallingState.h"
#include "gameplay/movement/GlidingState.h"
#include "gameplay/movement/GroundState.h"
#include "gameplay/movement/JumpingState.h"

#include <array>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {
class CapsuleCollider;
class Collider;
class Rigidbody;
class SphereCollider;
struct Collision;
} // namespace Engine

// Moves the player's physics body once per fixed step through four movement states (ground,
// jumping, falling, gliding). Each step: apply a pending state switch, take over the body's
// vertical speed, test for ground, let the state choose the gravity, the horizontal velocity and
// the jump, then write the velocity to the body and add the extra gravity. Bumping into a steep
// "Environment" wall while off the ground pushes the player away from it; landing plays "land".
//
// The inputs and the tuning are shared value assets: the states read the stick and the jump flags,
// weapon effects may change the tuning during a match. Velocity holds the movement object's local
// velocity while a step computes it and the world velocity between steps.
class Movement : public Engine::Component {
public:
    Movement();

    // Scene data. Only Body is used in play; both are taken from this object when left empty.
    Engine::Ref<Engine::Rigidbody> Body;
    Engine::Ref<Engine::CapsuleCollider> Capsule;
    // Extra downward acceleration each step; the current state writes its gravity into it.
    std::shared_ptr<FloatValue> Gravity;
    std::shared_ptr<Vector3Value> Velocity;
    // The same assets as the flags of that name in the jump values.
    std::shared_ptr<BoolValue> IsFalling;
    std::shared_ptr<BoolValue> IsGrounded;
    // The ground probe; its object's transform is the player transform handed to the states.
    Engine::Ref<Engine::SphereCollider> GroundedCollider;
    // The layers that count as ground.
    Engine::LayerMask EnvironmentLayers;
    MovementStates::GroundState GroundState;
    MovementStates::JumpingState JumpingState;
    MovementStates::FallingState FallingState;
    MovementStates::GlidingState GlidingState;
    // Logs every applied switch.
    bool LogStatesChange = false;

    // The state now in charge.
    MovementStates::BaseState* CurrentState() const { return currentState_; }
    Engine::Rigidbody* PlayerBody() const;

    // Asks for a switch to T at the start of the next step. A pending ground switch wins over any
    // later request; asking for the current state's type restarts it.
    template <class T>
    requires std::is_base_of_v<MovementStates::BaseState, T>
    void SetState() { SetState(Engine::Type::Of<T>()); }
    void SetState(const Engine::Type& stateType);
    // Applies the pending switch now, if any.
    void StartState();

    void GetYVelocity();
    void CalculateGrounded();
    void CalculateGravity();
    void CalculateHorizontalVelocity();
    void CalculateJumpVelocity();
    void ApplyVelocity();

    // Change callback of IsGrounded: going from false to true lands.
    void Grounded(bool oldValue, ValuePrimitive<bool>& isGrounded);

    // Runs `action` once after `time` seconds of game time, first waiting a frame if `waitFrame`.
    void RunDelayed(float time, bool waitFrame, std::function<void()> action);

protected:
    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

private:
    // The body's world velocity in this object's frame.
    Engine::Vector3 LocalBodyVelocity() const;
    std::vector<MovementStates::BaseState*> StatesInOrder();
    Engine::Routine DelayedRun(float time, bool waitFrame, std::function<void()> action);

    std::array<Engine::Collider*, 1> _AllocedCollider{};
    MovementStates::BaseState* currentState_ = nullptr;
    std::vector<std::pair<const Engine::Type*, MovementStates::BaseState*>> _States;
    const Engine::Type* _TypeToStart = nullptr;
};
