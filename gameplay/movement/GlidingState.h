#pragma once

#include "gameplay/movement/InAirState.h"

#include <memory>

class FloatValue;

namespace MovementStates {

// In the air while the jump control is held, under the gliding gravity; releasing jump falls.
class GlidingState : public InAirState {
public:
    std::shared_ptr<FloatValue> GlidingGravity;

    void CalculateGravity() override;
    void CalculateJumpVelocity() override;
};

} // namespace MovementStates
