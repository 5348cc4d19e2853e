/*
 * Turns the drag of the finger on the camera button into a view rotation input. Start finds the
 * button through its reference and listens for later changes; Update then samples once per frame
 * into _inputInfo, which ViewX and ViewY only read. oldPosition carries the finger's place from
 * one sample to the next.
 */
#include "gameplay/controls/TouchInputSource.h"

#include "core/events/UniversalEventsMagistral.h"
#include "core/events/values/ReferenceValue.h"
#include "engine/callback/Callback.h"
#include "engine/device/Application.h"
#include "engine/input/Input.h"
#include "gameplay/gameui/SimpleRepeatButton.h"

namespace {

// Registering and unregistering both build their callback here, so they name the same object and
// method.
Engine::Callback<void(ReferenceValue&)> Listener(TouchInputSource* source) {
    return Engine::Callback<void(ReferenceValue&)>::Bind(source, &TouchInputSource::SetCameraButton);
}

} // namespace

float TouchInputSource::ViewX() {
    return enabled ? _inputInfo.position.x : 0.0f;
}

float TouchInputSource::ViewY() {
    return enabled ? _inputInfo.position.y : 0.0f;
}

void TouchInputSource::SetCameraButton(ReferenceValue&) {
    _cameraButton = CameraButtonReference->As<Common::GameUI::SimpleRepeatButton>();
}

void TouchInputSource::Start() {
    if (!CameraButtonReference) {
        return;
    }
    UEM::UniversalEventsMagistral::Instance().RegisterForEvent(Listener(this), *CameraButtonReference);
    registered_ = true;
    // The reference may have been filled before this registration, so a button already present is
    // taken at once.
    if (CameraButtonReference->Value() != nullptr) {
        SetCameraButton(*CameraButtonReference);
    }
}

void TouchInputSource::OnDestroy() {
    if (registered_) {
        UEM::UniversalEventsMagistral::Instance().UnregisterForEvent(Listener(this), *CameraButtonReference);
    }
}

void TouchInputSource::Update() {
    UpdateCameraButtonInput();
}

void TouchInputSource::UpdateCameraButtonInput() {
    _inputInfo = ConstructInputInfo();
    // ConstructInputInfo stores a position for any touch phase, so it is cleared here unless the
    // finger moved. A resting finger therefore starts afresh at its next move.
    if (_inputInfo.phase != Engine::TouchPhase::Moved) {
        _inputInfo.position = Engine::Vector3::zero();
        oldPosition = _zeroVector;
    }
}

std::optional<Engine::Touch> TouchInputSource::FindCurrentTouch() const {
    auto* button = _cameraButton.Get();
    if (button == nullptr) {
        return std::nullopt;
    }
    for (const auto& touch : Engine::Input::touches()) {
        if (touch.fingerId == button->fingerId()) {
            return touch;
        }
    }
    return std::nullopt;
}

::Gameplay::CurrentInputInfo TouchInputSource::ConstructInputInfo() {
    auto* button = _cameraButton.Get();
    if (button == nullptr || !button->pressed()) {
        return {Engine::TouchPhase::Canceled, Engine::Vector3::zero()};
    }
    ::Gameplay::CurrentInputInfo info;
    if (Engine::Input::touchCount() == 0) {
        // Mouse axes are already movements, so they need no previous position.
        info.position =
            Engine::Vector3(Engine::Input::GetAxis("Mouse X"), Engine::Input::GetAxis("Mouse Y"), 0) * 10.0f;
        if (Engine::Input::GetMouseButtonDown(0)) {
            info.phase = Engine::TouchPhase::Began;
        } else if (Engine::Input::GetMouseButton(0)) {
            info.phase = Engine::TouchPhase::Moved;
        }
    } else if (auto touch = FindCurrentTouch()) {
        // Without a previous position the first sample would count the whole distance from the
        // screen corner as movement; this makes its delta zero.
        if (oldPosition == _zeroVector) {
            oldPosition = touch->position;
        }
        info.phase = touch->phase;
        Engine::Vector2 delta = touch->position - oldPosition;
        info.position = Engine::Vector3(delta.x, delta.y, 0);
        oldPosition = touch->position;
    }
    float width = static_cast<float>(Engine::Application::screenWidth());
    float height = static_cast<float>(Engine::Application::screenHeight());
    // Dividing by the screen size makes the same share of the screen turn the view equally at any
    // resolution. A move of 40 pixels on a width of 1000, at sensitivity 2, gives 0.04 * 2 * 100 =
    // 8.
    info.position = Engine::Vector3(info.position.x / width, info.position.y / height, 0) * touchSensitivity *
                    SENSITIVITY_MULTIPLIER;
    return info;
}
