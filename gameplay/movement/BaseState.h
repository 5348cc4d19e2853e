#pragma once

namespace MovementStates {

// Base of the player's movement states (ground, jumping, falling, gliding).
class BaseState {
public:
    virtual ~BaseState() = default;

protected:
    BaseState() = default;
};

} // namespace MovementStates
