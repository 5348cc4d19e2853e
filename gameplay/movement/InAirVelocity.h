#pragma once

#include "engine/math/Vector3.h"

class FloatValue;
class Vector2Value;
class Vector3Value;
namespace Engine {
class Transform;
}

namespace MovementStates {

class BaseState;

// What an air state steers with.
struct InAirSteering {
    const Vector2Value& horizontalInput;
    const FloatValue& maxAngleChange;
    Vector3Value& velocity;
    // Units per second at full stick.
    float speedHorizontal;
    // Share of the stick's velocity blended in per step, 0 to 1.
    float inAirSpeedMultiplier;
    // Share of the horizontal velocity lost per step without stick input, 0 to 1.
    float inAirDrag;
};

// The horizontal velocity in the air, shared by the jumping, falling and gliding states. The
// stored velocity (world space between steps, wall pushes included) is turned back into the
// movement object's frame; without stick input its horizontal part decays by the drag, with input
// it is blended toward the stick's velocity. The vertical part stays the body's vertical speed.
void CalculateInAirVelocity(BaseState& state, const Engine::Vector3& currentVelocity,
                            Engine::Transform& player, const InAirSteering& steering);

} // namespace MovementStates
