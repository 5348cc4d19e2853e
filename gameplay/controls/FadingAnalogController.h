#pragma once

#include "gameplay/controls/AnalogController.h"

namespace Engine {
class GameObject;
}

namespace Common::GameUI {

// A stick whose background fades in while touched. Until the player first touches it the stick is
// shown fully; from then on it rests invisible (remembered in the preferences).
class FadingAnalogController : public AnalogController {
public:
    static constexpr const char* ANALOG_TOUCHED = "analog.touched";

    Engine::Ref<Engine::Image> fadingBackground;
    // The area the gauge moves in; also the centre object.
    Engine::Ref<Engine::RectTransform> gaugeRect;
    // The background's alpha when fully shown.
    float backgroundTransparency = 0.5f;
    // The whole stick jumps to where the touch begins.
    bool allowMove = false;
    // The running fade's object.
    Engine::Ref<Engine::GameObject> currentAnimation;

    static bool analogTouched();
    static void SetAnalogTouched(bool touched);

    void ChangeBackgroundColor(float value);

    void OnTouchStart(const Engine::Vector3& position) override;
    void OnTouchContinue() override;
    void OnTouchEnd() override;
    Engine::Transform& CenterTransform() override;
    Engine::Rect GetGaugeRect() override;

protected:
    void Awake() override;

private:
    void Fade(float from, float to);
};

} // namespace Common::GameUI
