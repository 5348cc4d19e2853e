#pragma once

#include "core/events/EventContext.h"
#include "gameplay/movement/BaseState.h"

#include <memory>

class EventPropagator;
class FloatValue;
class JumpValues;
class Vector2Value;
class Vector3Value;

namespace MovementStates {

// The rise after a take-off: ends above the jump height (gliding while jump is still held,
// otherwise falling, the vertical speed halved once); an attack press while rising slams down.
class JumpingState : public BaseState {
public:
    std::shared_ptr<FloatValue> Gravity;
    std::shared_ptr<FloatValue> JumpingGravity;
    std::shared_ptr<Vector2Value> HorizontalInput;
    // Degrees per fixed step.
    std::shared_ptr<FloatValue> MaxAngleChange;
    std::shared_ptr<Vector3Value> Velocity;
    // Units per second.
    std::shared_ptr<FloatValue> SpeedHorizontal;
    // 0 to 1.
    std::shared_ptr<FloatValue> InAirSpeedMultiplier;
    // 0 to 1.
    std::shared_ptr<FloatValue> InAirDrag;
    std::shared_ptr<::JumpValues> JumpValues;
    // The attack control.
    std::shared_ptr<EventPropagator> AttackPressedEvent;

    void Setup() override;
    void CleanUp() override;
    void StartState(const Engine::Vector3& currentVelocity) override;
    void CalculateGravity() override;
    void CalculateHorizontalVelocity(const Engine::Vector3& currentVelocity,
                                     Engine::Transform& player) override;
    void CalculateJumpVelocity() override;

    // Listener of the attack control: a press counts only while this state is current.
    void AttackPressed(const UEM::EventObjectPtr& argument);

private:
    bool _AttackPressed = false;
};

} // namespace MovementStates
