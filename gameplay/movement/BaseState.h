#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Object.h"
#include "engine/physics/RaycastHit.h"

#include <array>

class FloatValue;
class Movement;
class Vector2Value;

namespace Engine {
class Transform;
}

namespace MovementStates {

// Base of the player's movement states (ground, jumping, falling, gliding). The movement component
// owns one of each and asks the current one, every fixed step, for the gravity, the horizontal
// velocity and the jump handling. Velocities handed to a state are in the movement object's local
// frame.
class BaseState : public Engine::Object {
public:
    ~BaseState() override = default;
    BaseState(const BaseState&) = delete;
    BaseState& operator=(const BaseState&) = delete;

    // Scene data: whether the wall check runs for this state.
    bool UseDirectionCheck = false;
    // The owning movement component.
    Movement* PlayerMovement = nullptr;

    // True while this state is the current one; written by the movement component only.
    bool IsActive() const { return isActive_; }
    void SetIsActive(bool active) { isActive_ = active; }

    // Once when the movement component is created, and once when it is destroyed.
    virtual void Setup() = 0;
    virtual void CleanUp() = 0;
    // Brackets each period as current state; `currentVelocity` is the local velocity at the switch.
    virtual void StartState(const Engine::Vector3& currentVelocity);
    virtual void StopState() {}
    virtual void CalculateGravity() = 0;
    virtual void CalculateHorizontalVelocity(const Engine::Vector3& currentVelocity,
                                             Engine::Transform& player) = 0;
    virtual void CalculateJumpVelocity() = 0;

    // The wall check: a direction (in the player's local frame) of at least 0.2 squared length
    // that points at an "Environment" obstacle within reach becomes zero; any other comes back
    // unchanged.
    Engine::Vector3 CheckHorizontalDirection(const Engine::Vector3& direction,
                                             const Engine::Transform& player);

    // The steering limit: the stick direction (x, 0, y) as the player may take it this step. While
    // moving horizontally, the direction of motion turns by at most `maxAngleChange` degrees about
    // the world vertical, the speed following the stick at once; at rest any direction applies at
    // once. A limited turn is the current velocity turned by the limit and normalised as a whole,
    // so its vertical part takes a share.
    static Engine::Vector3 LimitSteering(const Engine::Vector3& currentVelocity, const Vector2Value& input,
                                         const FloatValue& maxAngleChange);

    const Engine::Vector3& StartVelocity() const { return _StartVelocity; }

protected:
    BaseState() = default;

    Engine::Vector3 _StartVelocity;

private:
    bool isActive_ = false;
    std::array<Engine::RaycastHit, 1> raycastHitsCache{};
};

} // namespace MovementStates
