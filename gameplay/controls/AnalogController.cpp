/*
 * Moves the gauge of an on-screen stick according to a finger offset and lights the matching
 * direction indicators. The touch handlers do nothing here. The canvas and the rect transform are
 * looked up when first needed and then kept, and the canvas scale factor relates finger offsets
 * and positions to the rect's own units.
 */
#include "gameplay/controls/AnalogController.h"

#include "core/managers/Manager.h"
#include "core/states/CanvasManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Common::GameUI {

void AnalogController::Awake() {
    SetGaugePosition(Engine::Vector2::zero());
}

void AnalogController::OnTouchStart(const Engine::Vector3&) {}
void AnalogController::OnTouchContinue() {}
void AnalogController::OnTouchEnd() {}

Engine::Transform& AnalogController::CenterTransform() {
    return transform();
}

Engine::Rect AnalogController::GetGaugeRect() {
    return analogTransform()->rect();
}

Engine::Canvas* AnalogController::canvas() {
    // When neither the manager nor a parent supplies a canvas, the reference stays empty and the
    // next call searches again.
    if (_canvas.Get() == nullptr) {
        auto* manager = Common::Managers::Manager::Get<Common::Managers::CanvasManager>();
        _canvas = manager != nullptr ? manager->canvas() : GetComponentInParent<Engine::Canvas>();
    }
    return _canvas.Get();
}

Engine::RectTransform* AnalogController::analogTransform() {
    if (_analogTransform.Get() == nullptr) {
        _analogTransform = Engine::GetRectTransform(gameObject());
    }
    return _analogTransform.Get();
}

float AnalogController::ScaleFactor() {
    auto* found = canvas();
    return found != nullptr ? found->scaleFactor() : 1.0f;
}

void AnalogController::SetGaugePosition(const Engine::Vector2& fingerOffset) {
    Engine::Rect r = GetGaugeRect();
    // The offset becomes a fraction of the rect, whose sides must not be zero. Leaving the divider
    // aside, an x of 50 on a width of 200 at scale 2 gives 0.125.
    Engine::Vector2 v = Engine::Vector2(fingerOffset.x / r.width, fingerOffset.y / r.height) /
                        FINGER_TO_GAUGE_DIVIDER / ScaleFactor();
    // Limiting the length instead of each axis keeps the finger's direction.
    if (v.magnitude() > MAX_GAUGE_ANCHOR_OFFSET) {
        v = v.normalized() * MAX_GAUGE_ANCHOR_OFFSET;
    }
    Engine::Vector2 anchor = v + Engine::Vector2(0.5f, 0.5f);
    // Equal minimum and maximum anchors pin the gauge to one point instead of stretching it with
    // its parent.
    gaugeTransform.Get()->SetAnchorMax(anchor);
    gaugeTransform.Get()->SetAnchorMin(anchor);
    if (useIndicators) {
        auto alpha = [this](bool lit) { return lit ? indicatorPressedAlpha : indicatorReleasedAlpha; };
        // The raw offset is compared, not the limited one, and the axes are tested separately, so
        // a diagonal can light two indicators.
        SetAlpha(leftIndicator.Get(), alpha(fingerOffset.x < -INDICATOR_TRESHOLD));
        SetAlpha(rightIndicator.Get(), alpha(fingerOffset.x > INDICATOR_TRESHOLD));
        SetAlpha(downIndicator.Get(), alpha(fingerOffset.y < -INDICATOR_TRESHOLD));
        SetAlpha(upIndicator.Get(), alpha(fingerOffset.y > INDICATOR_TRESHOLD));
    }
}

void AnalogController::UpdateAnalogControllerPosition() {
    Engine::Vector3 world = CenterTransform().position();
    // The rect's centre is relative to the pivot and unscaled, so it is scaled before being added
    // to the position.
    center_ = Engine::Vector2(world.x, world.y) + GetGaugeRect().center() * ScaleFactor();
}

void AnalogController::SetAlpha(Engine::Image* image, float alpha) {
    if (image->color.a != alpha) {
        image->color = Engine::Color(image->color.r, image->color.g, image->color.b, alpha);
    }
}

} // namespace Common::GameUI
