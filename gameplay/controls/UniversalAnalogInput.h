#pragma once

#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/EngineObject.h"

namespace Common::GameUI {
class AnalogController;
class SimpleRepeatButton;
} // namespace Common::GameUI

namespace Common::Gameplay {

// Drives a stick gauge from the touch of a hold button: while the button is held, the finger's
// offset from the stick centre moves the gauge, and the gauge's place becomes a position in
// -1 to 1 on both axes.
class UniversalAnalogInput {
public:
    struct CurrentInputInfo {
        Engine::TouchPhase phase = Engine::TouchPhase::Began;
        Engine::Vector3 position;
    };

    UniversalAnalogInput(GameUI::AnalogController* analog, GameUI::SimpleRepeatButton* stick);

    Engine::Vector2 analogPosition;
    Engine::Ref<GameUI::AnalogController> analog;
    Engine::Ref<GameUI::SimpleRepeatButton> analogStick;

    Engine::Vector2 CalculatePosition();
    // Compares the squared length of the position with the size.
    bool IsInDeadZone(float deadZoneSize);
    bool IsTouching() const { return _touching; }
    bool touching() const { return _touching; }
    // Ending a touch tells the gauge.
    void SetTouching(bool touching);
    bool IsStickPressed() const;
    bool IsCorrectTouchDown() const { return IsStickPressed(); }
    bool IsCorrectTouchUp() const;
    Engine::Vector2 GetStickAnchor() const;
    bool IsAnalogNull() const { return analog.Get() == nullptr; }
    void Reset();

private:
    void UpdateTouch();
    void StartTouch();
    void ContinueTouch();
    CurrentInputInfo CurrentInput() const;

    bool _touching = false;
};

} // namespace Common::Gameplay
