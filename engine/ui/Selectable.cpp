/*
 * Keeps a widget's pointer and interactable state and shows it as a tint on the target graphic.
 * The pointer handlers only set flags; Update works out the tint from them each frame and fades
 * towards it, so a change of state needs no notification. Enabling applies the tint at once,
 * without a fade.
 */
#include "engine/ui/Selectable.h"

#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace Engine {

void Selectable::Awake() {
    if (!targetGraphic) {
        targetGraphic = GetComponent<Graphic>();
    }
}

void Selectable::OnEnable() {
    ApplyTint(true);
}

void Selectable::OnDisable() {
    // Cleared so that enabling the widget again does not start it highlighted or pressed.
    pointerInside_ = false;
    pointerDown_ = false;
    if (Graphic* g = targetGraphic.Get(); g && transition == Transition::ColorTint) {
        g->SetRendererColor(Color::white());
    }
}

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable) {
        // Deselects only when this object holds the selection, leaving another widget's selection
        // alone.
        if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject()) {
            es->SetSelectedGameObject(nullptr);
        }
    }
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::InteractableAt(gameObject());
}

void Selectable::Select() {
    if (EventSystem* es = EventSystem::current()) {
        es->SetSelectedGameObject(gameObject());
    }
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) {
        Select();
    }
    // Set even when not interactable, so a widget enabled under a held pointer shows as pressed.
    pointerDown_ = true;
}

void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
}

Color Selectable::StateTint() const {
    Color tint = colors.normalColor;
    if (!IsInteractable()) {
        // Disabled wins over both pointer states. A press shows only while the pointer is inside,
        // so dragging off a held widget returns it to normal.
        tint = colors.disabledColor;
    } else if (pointerDown_ && pointerInside_) {
        tint = colors.pressedColor;
    } else if (pointerInside_) {
        tint = colors.highlightedColor;
    }
    float m = colors.colorMultiplier;
    return {std::min(1.0f, tint.r * m), std::min(1.0f, tint.g * m), std::min(1.0f, tint.b * m),
            std::min(1.0f, tint.a * m)};
}

void Selectable::ApplyTint(bool instant) {
    Graphic* g = targetGraphic.Get();
    if (!g || transition != Transition::ColorTint) {
        return;
    }
    Color target = StateTint();
    if (instant) {
        fadeFrom_ = fadeTo_ = target;
        fadeElapsed_ = 0;
        g->SetRendererColor(target);
        return;
    }
    // A new target restarts the fade from the colour now shown, so interrupting a fade causes no
    // jump. With a fadeDuration of 0.1, 0.025 seconds gives t = 0.25.
    if (target != fadeTo_) {
        fadeFrom_ = g->rendererColor();
        fadeTo_ = target;
        fadeElapsed_ = 0;
    }
    fadeElapsed_ += Time::unscaledDeltaTime();
    float t = colors.fadeDuration > 0 ? std::min(1.0f, fadeElapsed_ / colors.fadeDuration) : 1.0f;
    g->SetRendererColor(Color::Lerp(fadeFrom_, fadeTo_, t));
}

void Selectable::Update() {
    ApplyTint(false);
}

} // namespace Engine
