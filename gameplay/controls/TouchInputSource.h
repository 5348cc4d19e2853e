#pragma once

#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/object/EngineObject.h"
#include "gameplay/controls/CameraInputSource.h"
#include "gameplay/controls/CurrentInputInfo.h"

#include <memory>
#include <optional>

class ReferenceValue;

namespace Common::GameUI {
class SimpleRepeatButton;
}

// Camera look by touch: while the camera-look button is held, the movement of the finger that
// pressed it, as a share of the screen size, becomes the rig's view input. Only frames in which
// the finger moved give a delta; any other frame forgets the previous position.
class TouchInputSource : public CameraInputSource {
public:
    static constexpr float SENSITIVITY_MULTIPLIER = 100;

    // Holds the camera-look button.
    std::shared_ptr<ReferenceValue> CameraButtonReference;
    Engine::Ref<Common::GameUI::SimpleRepeatButton> _cameraButton;
    float touchSensitivity = 2;
    // The finger position of the previous sample in screen pixels; zero means none.
    Engine::Vector2 oldPosition;
    Engine::Vector2 _zeroVector;
    ::Gameplay::CurrentInputInfo _inputInfo;

    float ViewX() override;
    float ViewY() override;

    // Takes the button held by the reference (the argument is not read).
    void SetCameraButton(ReferenceValue& reference);
    void UpdateCameraButtonInput();
    ::Gameplay::CurrentInputInfo ConstructInputInfo();
    // The current touch of the finger that pressed the button last.
    std::optional<Engine::Touch> FindCurrentTouch() const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool registered_ = false;
};
