/*
 * Keeps a list of the pointers held down and treats the button as pressed until the last one
 * lifts. Pointer events change the list, the target colour and the fade's start time, then Update
 * carries out the fade and reports the hold. Disabling or an application pause empties the list
 * without raising onFingerUp.
 */
#include "gameplay/gameui/SimpleRepeatButton.h"

#include "core/managers/Manager.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "gameplay/gameui/ColorFade.h"
#include "ui/colors/ColorManager.h"

#include <algorithm>

namespace Common::GameUI {

void SimpleRepeatButton::Awake() {
    image = GetComponent<Engine::Image>();
    SetupColors();
    fingerId_ = -1;
    fingerIds_.clear();
}

void SimpleRepeatButton::SetupColors() {
    const auto* colors = useColorManager ? Managers::Manager::Get<::GameUI::ColorManager>() : nullptr;
    if (colors && colorCategory) {
        Engine::Color c = colors->GetColorForCategory(*colorCategory);
        lastTargetColor = targetColor = baseColor = c;
        // The tint scales each channel, alpha included: a managed red of 0.8 with a tint red of
        // 0.5 gives 0.4.
        pressedColor = {c.r * tintColor.r, c.g * tintColor.g, c.b * tintColor.b, c.a * tintColor.a};
        return; // the image takes the colour through the next fade
    }
    lastTargetColor = targetColor = baseColor;
    if (Engine::Image* own = image.Get()) {
        own->color = baseColor;
    }
}

void SimpleRepeatButton::OnPointerDown(Engine::PointerEventData& eventData) {
    pressed_ = true;
    targetColor = pressedColor;
    fadeStartTime = Engine::Time::realtimeSinceStartup();
    fingerIds_.push_back(eventData.pointerId);
    // The pressed state and the list are already updated here, so a listener that checks pressed()
    // sees true; fingerId() still holds the earlier value until the next line.
    onFingerDown.Raise(eventData.pointerId);
    fingerId_ = eventData.pointerId;
}

void SimpleRepeatButton::OnPointerUp(Engine::PointerEventData& eventData) {
    targetColor = baseColor;
    fadeStartTime = Engine::Time::realtimeSinceStartup();
    onFingerUp.Raise(eventData.pointerId);
    // The id may be absent, since disabling or a pause clears the list while a finger is still
    // down.
    if (auto it = std::find(fingerIds_.begin(), fingerIds_.end(), eventData.pointerId);
        it != fingerIds_.end()) {
        fingerIds_.erase(it);
    }
    // With fingers 3 and 5 down, lifting 3 leaves the button pressed; lifting 5 then releases it.
    if (fingerIds_.empty()) {
        pressed_ = false;
    }
    fingerId_ = -1;
}

void SimpleRepeatButton::Update() {
    FadeColor(image.Get(), lastTargetColor, targetColor, fadeStartTime, fadeDuration);
    if (pressed_) {
        // After one of several fingers has lifted this passes -1, although the button is still
        // held.
        onFingerStay.Raise(fingerId_);
    }
}

void SimpleRepeatButton::OnDisable() {
    pressed_ = false;
    targetColor = baseColor;
    fadeStartTime = Engine::Time::realtimeSinceStartup();
    fingerIds_.clear();
    fingerId_ = -1;
}

void SimpleRepeatButton::OnApplicationPause(bool /*paused*/) {
    fingerIds_.clear();
    pressed_ = false;
}

} // namespace Common::GameUI
