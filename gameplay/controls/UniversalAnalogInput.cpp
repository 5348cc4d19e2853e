/*
 * Polls a hold button and turns its finger into a stick position. CalculatePosition does one step
 * per call: a released button centres the gauge and resets, the first held call starts a touch,
 * and later ones move the gauge and read the position back from its anchors. The _touching flag
 * tells start from continuation.
 */
#include "gameplay/controls/UniversalAnalogInput.h"

#include "devtools/developermode/DeveloperModeBehaviour.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/controls/AnalogController.h"
#include "gameplay/gameui/SimpleRepeatButton.h"

#include <algorithm>
#include <utility>

namespace Common::Gameplay {

UniversalAnalogInput::UniversalAnalogInput(GameUI::AnalogController* analog,
                                           GameUI::SimpleRepeatButton* stick)
    : analog(analog), analogStick(stick) {
    SetTouching(false);
}

void UniversalAnalogInput::SetTouching(bool touching) {
    // The old state is kept so that OnTouchEnd runs only when a touch really ends; repeated calls
    // with false, as from Reset on each idle poll, do nothing more.
    bool wasTouching = std::exchange(_touching, touching);
    if (wasTouching && !touching) {
        if (auto* controller = analog.Get()) {
            controller->OnTouchEnd();
        }
    }
}

bool UniversalAnalogInput::IsStickPressed() const {
    auto* stick = analogStick.Get();
    return stick != nullptr && stick->pressed();
}

bool UniversalAnalogInput::IsCorrectTouchUp() const {
    return Engine::Input::GetMouseButtonUp(0);
}

Engine::Vector2 UniversalAnalogInput::GetStickAnchor() const {
    return Engine::GetRectTransform(analogStick.Get()->gameObject())->anchorMax();
}

void UniversalAnalogInput::Reset() {
    SetTouching(false);
    analogPosition = Engine::Vector2::zero();
}

bool UniversalAnalogInput::IsInDeadZone(float deadZoneSize) {
    // This is not a plain read: it polls the stick and may start or end a touch. As the length is
    // squared, a size of 0.04 means a radius of 0.2.
    return CalculatePosition().sqrMagnitude() < deadZoneSize;
}

Engine::Vector2 UniversalAnalogInput::CalculatePosition() {
    auto* controller = analog.Get();
    if (controller == nullptr) {
        return Engine::Vector2::zero();
    }
    if (IsStickPressed()) {
        UpdateTouch();
    } else {
        controller->SetGaugeCenterPositon();
        Reset();
    }
    return analogPosition;
}

void UniversalAnalogInput::UpdateTouch() {
    if (_touching) {
        if (IsStickPressed()) {
            ContinueTouch();
        } else {
            SetTouching(false);
        }
    } else if (IsStickPressed()) {
        // The starting call leaves analogPosition alone; the first offset is taken on the next
        // call.
        StartTouch();
        SetTouching(true);
    }
}

void UniversalAnalogInput::StartTouch() {
    analog.Get()->UpdateAnalogControllerPosition();
    analog.Get()->OnTouchStart(CurrentInput().position);
}

void UniversalAnalogInput::ContinueTouch() {
    auto* controller = analog.Get();
    CurrentInputInfo input = CurrentInput();
    // Runs before center() is read, because the controller may update its position in it.
    controller->OnTouchContinue();
    Engine::Vector2 offset = Engine::Vector2(input.position.x, input.position.y) - controller->center();
    controller->SetGaugePosition(offset);
    // Anchors run from 0.1 to 0.9, so doubling and subtracting 1 gives -0.8 to 0.8, and 1.25
    // stretches that to -1 to 1. An anchor of 0.7 gives 0.5.
    analogPosition = (controller->gaugeTransform.Get()->anchorMin() * 2.0f - Engine::Vector2(1, 1)) * 1.25f;
}

UniversalAnalogInput::CurrentInputInfo UniversalAnalogInput::CurrentInput() const {
    CurrentInputInfo info;
    if (Engine::Input::touchCount() > 0) {
        const auto& ids = analogStick.Get()->fingerIds();
        for (const auto& touch : Engine::Input::touches()) {
            // The first listed touch that belongs to the button wins; fingers elsewhere on the
            // screen are ignored.
            if (std::find(ids.begin(), ids.end(), touch.fingerId) != ids.end()) {
                info.phase = touch.phase;
                info.position = Engine::Vector3(touch.position.x, touch.position.y, 0);
                break;
            }
        }
        return info;
    }
    auto* developerMode = Common::Behaviours::DeveloperModeBehaviour::get();
    // In developer mode the stick follows mouse button 2 instead of 0.
    int button = developerMode != nullptr && developerMode->isDeveloper() ? 2 : 0;
    if (!Engine::Input::GetMouseButtonDown(button) && Engine::Input::GetMouseButton(button)) {
        info.phase = Engine::TouchPhase::Moved;
    }
    info.position = Engine::Input::mousePosition();
    return info;
}

} // namespace Common::Gameplay
