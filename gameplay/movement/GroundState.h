#pragma once

#include "gameplay/movement/BaseState.h"

#include <memory>
#include <vector>

class FloatValue;
class JumpValues;
class ReferenceValue;
class Vector2Value;
class Vector3Value;
namespace Gameplay::Audio {
class MusicObject;
}

namespace MovementStates {

// Walking and taking off. The horizontal velocity follows the stick at full speed (nothing is
// kept from the previous step, so the player never slides), the animators' "Walking" flag and the
// walk loop follow whether the player moves, and a fresh jump press takes off.
class GroundState : public BaseState {
public:
    std::shared_ptr<FloatValue> Gravity;
    // The ground gravity.
    std::shared_ptr<FloatValue> DefaultValue;
    std::shared_ptr<Vector2Value> HorizontalInput;
    // Degrees per fixed step.
    std::shared_ptr<FloatValue> MaxAngleChange;
    std::shared_ptr<Vector3Value> Velocity;
    // Units per second.
    std::shared_ptr<FloatValue> SpeedHorizontal;
    std::shared_ptr<::JumpValues> JumpValues;
    // Carried for the scene data; the state does not play it.
    std::shared_ptr<Gameplay::Audio::MusicObject> StartJump;
    // Each expected to hold an animator.
    std::vector<std::shared_ptr<ReferenceValue>> Animators;

    bool walking = false;

    void Setup() override {}
    void CleanUp() override;
    void StartState(const Engine::Vector3& currentVelocity) override;
    void StopState() override;
    void CalculateGravity() override;
    void CalculateHorizontalVelocity(const Engine::Vector3& currentVelocity,
                                     Engine::Transform& player) override;
    void CalculateJumpVelocity() override;

private:
    void SetWalkingParameter(bool moving);
};

} // namespace MovementStates
