#pragma once

#include "engine/object/Component.h"

#include <memory>

class JumpValues;
class ReferenceValue;
class Vector2Value;

namespace Common::GameUI {
class SimpleRepeatButton;
}

// Hands the touch controls to the movement once per frame: re-writes the stick value so its
// watchers run every frame, and copies the jump button's held state into the jump flags so that
// one press is one jump request.
class PlayerMovementInput : public Engine::Component {
public:
    std::shared_ptr<Vector2Value> InputValue;
    std::shared_ptr<::JumpValues> JumpValues;
    // Holds the jump button.
    std::shared_ptr<ReferenceValue> JumpButtonReference;

    // The referenced jump button, or null.
    Common::GameUI::SimpleRepeatButton* JumpButton() const;

protected:
    void Update() override;
};
