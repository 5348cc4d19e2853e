/*
 * Tracks one finger by id and derives the press from it. The pointer handlers only record or clear
 * the id; Update then starts or ends the press and moves the image's colour on, so the pressed
 * state changes on updates rather than inside the pointer events.
 */
#include "gameplay/gameui/SimpleRepeatArea.h"

#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "gameplay/gameui/ColorFade.h"

namespace Common::GameUI {

void SimpleRepeatArea::Awake() {
    image = GetComponentInChildren<Engine::Image>();
    lastTargetColor = targetColor = baseColor;
    if (Engine::Image* own = image.Get()) {
        own->color = baseColor;
    }
    fingerId_ = -1;
}

void SimpleRepeatArea::OnPointerEnter(Engine::PointerEventData& eventData) {
    fingerId_ = eventData.pointerId;
}

void SimpleRepeatArea::OnPointerExit(Engine::PointerEventData& /*eventData*/) {
    fingerId_ = -1;
}

void SimpleRepeatArea::StartPress() {
    pressed_ = true;
    targetColor = pressedColor;
    fadeStartTime = Engine::Time::realtimeSinceStartup();
}

void SimpleRepeatArea::EndPress() {
    pressed_ = false;
    targetColor = baseColor;
    fadeStartTime = Engine::Time::realtimeSinceStartup();
}

void SimpleRepeatArea::UpdatePress() {
    for (const Engine::Touch& touch : Engine::Input::touches()) {
        // The end of the touch is read from the input itself, so a lift releases the area without
        // waiting for an exit event.
        if (touch.fingerId == fingerId_ &&
            (touch.phase == Engine::TouchPhase::Canceled || touch.phase == Engine::TouchPhase::Ended)) {
            fingerId_ = -1;
            return;
        }
    }
}

void SimpleRepeatArea::Update() {
    if (fingerId_ >= 0) {
        if (!pressed_) {
            StartPress();
        }
        UpdatePress();
    }
    // Checked after UpdatePress, so a finger that lifts ends its press in the same frame, even
    // when that press began just above.
    if (fingerId_ == -1 && pressed_) {
        EndPress();
    }
    FadeColor(image.Get(), lastTargetColor, targetColor, fadeStartTime, fadeDuration);
}

} // namespace Common::GameUI
