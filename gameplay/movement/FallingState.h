#pragma once

#include "gameplay/movement/InAirState.h"

#include <memory>

class FloatValue;

namespace MovementStates {

// In the air without gliding: holding jump starts a glide; an attack press slams down.
class FallingState : public InAirState {
public:
    std::shared_ptr<FloatValue> FallingGravity;

    void CalculateGravity() override;
    void CalculateJumpVelocity() override;
};

} // namespace MovementStates
