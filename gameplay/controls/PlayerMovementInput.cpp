/*
 * Each frame republishes the stick value and turns changes of the jump button into flags; without
 * a button it does neither.
 */
#include "gameplay/controls/PlayerMovementInput.h"

#include "core/events/values/ReferenceValue.h"
#include "core/events/values/Vector2Value.h"
#include "gameplay/content/JumpValues.h"
#include "gameplay/gameui/SimpleRepeatButton.h"

Common::GameUI::SimpleRepeatButton* PlayerMovementInput::JumpButton() const {
    return JumpButtonReference ? JumpButtonReference->As<Common::GameUI::SimpleRepeatButton>() : nullptr;
}

void PlayerMovementInput::Update() {
    auto* button = JumpButton();
    if (button == nullptr) {
        return;
    }
    InputValue->SetValue(InputValue->Value());
    bool pressed = button->pressed();
    // Acting only on a change clears JumpPressedHandled once per press, so holding the button asks
    // for no second jump.
    if (pressed != JumpValues->JumpPressed->Value()) {
        JumpValues->JumpPressed->SetValue(pressed);
        if (pressed) {
            JumpValues->JumpPressedHandled->SetValue(false);
        }
    }
}
