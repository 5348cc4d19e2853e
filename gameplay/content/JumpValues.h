#pragma once

#include "core/events/values/BoolValue.h"
#include "core/events/values/FloatValue.h"
#include "engine/resources/Asset.h"

#include <memory>
#include <string>

// The jump tuning and the movement flags in one place: the jump input writes the press flags, the
// movement states read the tuning and the flags. IsGrounded and IsFalling are the same assets as
// the movement component's fields of those names. The gravity entries are carried for the scene
// data; the states read their gravities through their own references.
class JumpValues : public Engine::Asset {
public:
    explicit JumpValues(std::string name = {}) : Engine::Asset(std::move(name)) {}

    // Upward speed at take-off, units per second.
    std::shared_ptr<FloatValue> JumpPower;
    // Height above the take-off point at which the rise ends.
    std::shared_ptr<FloatValue> JumpHeight;
    std::shared_ptr<FloatValue> Gravity;
    std::shared_ptr<FloatValue> DefaultGravity;
    std::shared_ptr<FloatValue> JumpingGravity;
    std::shared_ptr<FloatValue> FallingGravity;
    std::shared_ptr<FloatValue> GlidingGravity;
    // World height of the take-off point, written at take-off.
    std::shared_ptr<FloatValue> JumpStartedHeight;
    // The jump control is held.
    std::shared_ptr<BoolValue> JumpPressed;
    // The current press has been used by a jump.
    std::shared_ptr<BoolValue> JumpPressedHandled;
    std::shared_ptr<BoolValue> IsGrounded;
    std::shared_ptr<BoolValue> IsFalling;
};
