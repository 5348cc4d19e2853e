#pragma once

#include "gameplay/movement/BaseState.h"

#include <memory>

class FloatValue;
class JumpValues;
class Vector2Value;
class Vector3Value;

namespace MovementStates {

// In the air while the jump control is held, under the gliding gravity; releasing jump falls.
class GlidingState : public BaseState {
public:
    std::shared_ptr<FloatValue> Gravity;
    std::shared_ptr<FloatValue> GlidingGravity;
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

    void Setup() override {}
    void CleanUp() override {}
    void CalculateGravity() override;
    void CalculateHorizontalVelocity(const Engine::Vector3& currentVelocity,
                                     Engine::Transform& player) override;
    void CalculateJumpVelocity() override;
};

} // namespace MovementStates
