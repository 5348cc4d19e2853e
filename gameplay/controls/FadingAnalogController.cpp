/*
 * Fades a stick in on touch and out on release, and can move it to the finger. Touch start and end
 * go through Fade, whose animation feeds ChangeBackgroundColor, the one place that sets both
 * alphas. The stored flag decides only how the stick looks when it wakes.
 */
#include "gameplay/controls/FadingAnalogController.h"

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "utilities/easing/FloatAnimator.h"

namespace Common::GameUI {

bool FadingAnalogController::analogTouched() {
    return Engine::PlayerPrefs::GetInt(ANALOG_TOUCHED, 0) == 1;
}

void FadingAnalogController::SetAnalogTouched(bool touched) {
    Engine::PlayerPrefs::SetInt(ANALOG_TOUCHED, touched ? 1 : 0);
}

void FadingAnalogController::Awake() {
    AnalogController::Awake();
    ChangeBackgroundColor(analogTouched() ? 0.0f : 1.0f);
}

// A value of 0 hides the stick and 1 shows it fully. The background is scaled by its own maximum
// while the gauge takes the value as it is: at 0.5, with backgroundTransparency 0.5, the
// background gets alpha 0.25 and the gauge 0.5.
void FadingAnalogController::ChangeBackgroundColor(float value) {
    auto* background = fadingBackground.Get();
    background->color = Engine::Color(background->color.r, background->color.g, background->color.b,
                                      Engine::Mathf::Lerp(0, backgroundTransparency, value));
    auto* gaugeImage = gaugeTransform.Get()->gameObject()->GetComponent<Engine::Image>();
    gaugeImage->color = Engine::Color(gaugeImage->color.r, gaugeImage->color.g, gaugeImage->color.b, value);
}

void FadingAnalogController::Fade(float from, float to) {
    // Two fades alive at once would both write the alphas, so the running one goes first.
    if (auto* running = currentAnimation.Get()) {
        Engine::Destroy(running);
    }
    // The fade lives on an object of its own and may outlast the stick.
    Engine::Ref<FadingAnalogController> self(this);
    auto setter = [self](float v) {
        if (auto* stick = self.Get()) {
            stick->ChangeBackgroundColor(v);
        }
    };
    currentAnimation = Common::Utils::FloatAnimator::CreateNewAnimation(
        setter, from, to, 0.2f, nullptr, false, Common::Utils::EaseType::InOutQuad);
}

void FadingAnalogController::OnTouchStart(const Engine::Vector3& position) {
    SetAnalogTouched(true);
    Fade(0, 1);
    if (allowMove) {
        gaugeRect.Get()->SetPosition(Engine::Vector3(position.x, position.y, 0));
        // The gauge may still be off centre from before the jump.
        SetGaugeCenterPositon();
    }
}

void FadingAnalogController::OnTouchContinue() {
    UpdateAnalogControllerPosition();
}

void FadingAnalogController::OnTouchEnd() {
    Fade(1, 0);
}

Engine::Transform& FadingAnalogController::CenterTransform() {
    return *gaugeRect.Get();
}

Engine::Rect FadingAnalogController::GetGaugeRect() {
    return gaugeRect.Get()->rect();
}

} // namespace Common::GameUI
