/*
 * Gives a button its press feedback: the pointer-down event leads through Click to the scaling and
 * the sound, and the pointer-up event puts back the scale that Awake recorded.
 */
#include "ui/widgets/CommonButtonController.h"

#include "engine/object/GameObject.h"
#include "engine/transform/Transform.h"
#include "engine/ui/Button.h"
#include "ui/widgets/IInterfaceSounds.h"

namespace Common::GameUI {

void CommonButtonController::Awake() {
    baseScale_ = transform().localScale();
    button = GetComponent<Engine::Button>();
}

void CommonButtonController::OnPointerDown(Engine::PointerEventData&) {
    // A button removed since keeps the controller working as if there were none.
    const Engine::Button* pressed = button.Get();
    if (!pressed || pressed->IsInteractable()) {
        Click();
    }
}

void CommonButtonController::OnPointerUp(Engine::PointerEventData&) {
    transform().SetLocalScale(baseScale_);
}

void CommonButtonController::Click() {
    if (useScale) {
        // With the default change of 0.1 the factor is 1.1, or 0.9 when shrinking. It multiplies
        // the recorded scale, not the current one, so repeated clicks do not add up.
        const float factor = scaleDownInsteadOfUp ? 1 - scaleChangeOnDown : 1 + scaleChangeOnDown;
        transform().SetLocalScale(baseScale_ * factor);
    }
    if (useAudio) {
        PlaySound();
    }
}

void CommonButtonController::PlaySound() {
    if (IInterfaceSounds* sounds = IInterfaceSounds::Find()) {
        sounds->PlayAudioOnce("buttonClick");
    }
}

} // namespace Common::GameUI
