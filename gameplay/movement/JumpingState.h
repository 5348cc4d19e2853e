#pragma once

#include "gameplay/movement/InAirState.h"

#include <memory>

class FloatValue;

namespace MovementStates {

// The rise after a take-off: ends above the jump height (gliding while jump is still held,
// otherwise falling, the vertical speed halved once); an attack press while rising slams down.
class JumpingState : public InAirState {
public:
    std::shared_ptr<FloatValue> JumpingGravity;

    void CalculateGravity() override;
    void CalculateJumpVelocity() override;
};

} // namespace MovementStates
