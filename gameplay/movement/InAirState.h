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

// The base of the three states in the air (jumping, falling, gliding): the values they steer and
// fall with, their shared horizontal velocity, and the attack control whose press slams the player
// down (the gliding state is given none).
class InAirState : public BaseState {
public:
    std::shared_ptr<FloatValue> Gravity;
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
    // The attack control; without it attacks are ignored.
    std::shared_ptr<EventPropagator> AttackPressedEvent;

    // Listens to the attack control, and stops listening.
    void Setup() override;
    void CleanUp() override;
    // Forgets a press from an earlier period.
    void StartState(const Engine::Vector3& currentVelocity) override;
    // The stored velocity (world space between steps, wall pushes included) is turned back into
    // the movement object's frame; without stick input its horizontal part decays by the drag, with
    // input it is blended toward the stick's velocity. The vertical part stays as it is.
    void CalculateHorizontalVelocity(const Engine::Vector3& currentVelocity,
                                     Engine::Transform& player) override;

    // Listener of the attack control: a press counts only while this state is current.
    void AttackPressed(const UEM::EventObjectPtr& argument);

protected:
    // After an attack press in this period: the slam (a vertical speed of twice the jump power,
    // downwards), the press used up; answers whether it slammed.
    bool SlamOnAttackPress();

private:
    bool _AttackPressed = false;
};

} // namespace MovementStates
