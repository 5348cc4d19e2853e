/*
 * Drives the slide as a routine that writes the target's anchored position frame by frame. Awake
 * records the position where the slide ends, so it has to run while the element still sits at its
 * resting place. DoEffect replaces any running slide, and the start position is worked out inside
 * the routine from the chosen side, the element's size and pivot, and the canvas scaler's
 * reference resolution.
 */
#include "ui/effects/UISlideInEffect.h"

#include "core/managers/Manager.h"
#include "core/states/CanvasManager.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

void UISlideInEffect::Awake() {
    if (!_Target) {
        _Target = Engine::GetRectTransform(gameObject());
    }
    if (const Engine::RectTransform* target = _Target.Get()) {
        _TargetPosition = target->anchoredPosition();
    }
    auto* canvases = Common::Managers::Manager::Get<Common::Managers::CanvasManager>();
    Engine::Canvas* canvas = canvases ? canvases->canvas() : nullptr;
    _CanvasScaler = canvas ? canvas->gameObject()->GetComponent<Engine::CanvasScaler>() : nullptr;
}

void UISlideInEffect::OnEnable() {
    if (_StartWhenEnabled) {
        DoEffect();
    }
}

void UISlideInEffect::OnDisable() {
    StopAllRoutines();
}

void UISlideInEffect::DoEffect() {
    if (_RandomDirection) {
        // The cast relies on FromDirection numbering its four sides from 0 to 3 without gaps.
        _From = static_cast<FromDirection>(Engine::Random::Range(0, 4));
    }
    // Stopping first keeps two slides from writing the same position in turn.
    StopAllRoutines();
    if (gameObject()->activeInHierarchy() && _Target) {
        StartRoutine(Slide());
    }
}

Engine::Vector2 UISlideInEffect::ReferenceResolution() const {
    const Engine::CanvasScaler* scaler = _CanvasScaler.Get();
    // Without a scaler the slide still works, measured against a 1280 by 1024 area.
    return scaler ? scaler->referenceResolution() : Engine::Vector2{1280, 1024};
}

float UISlideInEffect::GetStartPositionX() const {
    const Engine::RectTransform* target = _Target.Get();
    if (!target) {
        return 0;
    }
    const float pivot = target->pivot().x;
    const float width = target->rect().width;
    const float reference = ReferenceResolution().x;
    switch (_From) {
    case FromDirection::Right:
        // With a pivot of 0.5, a reference width of 1280 and an element 200 wide, this gives 840;
        // the left side gives -840.
        return (1 - pivot) * reference + width;
    case FromDirection::Left:
        return -(pivot * reference + width);
    default:
        return target->anchoredPosition().x;
    }
}

float UISlideInEffect::GetStartPositionY() const {
    const Engine::RectTransform* target = _Target.Get();
    if (!target) {
        return 0;
    }
    const float pivot = target->pivot().y;
    const float height = target->rect().height;
    const float reference = ReferenceResolution().y;
    switch (_From) {
    case FromDirection::Top:
        return (1 - pivot) * reference + height;
    case FromDirection::Bottom:
        return -(pivot * reference + height);
    default:
        return target->anchoredPosition().y;
    }
}

Engine::Vector2 UISlideInEffect::GetStartPosition() const {
    return {GetStartPositionX(), GetStartPositionY()};
}

Engine::Routine UISlideInEffect::Slide() {
    if (_StartTime > 0) {
        co_await Engine::WaitForSecondsRealtime(_StartTime);
    }
    // Read after the wait, so a size or position changed during the delay is taken into account.
    const Engine::Vector2 start = GetStartPosition();
    float curveTime = 0;
    while (curveTime <= 1) {
        if (Engine::RectTransform* target = _Target.Get()) {
            const float progress = Engine::Mathf::Clamp01(_MoveCurve.Evaluate(curveTime));
            target->SetAnchoredPosition(Engine::Vector2::LerpUnclamped(start, _TargetPosition, progress));
        }
        // A duration of zero or less adds 2, which ends the loop after one frame.
        curveTime += _Duration > 0 ? Engine::Time::unscaledDeltaTime() / _Duration : 2;
        co_await Engine::NextFrame();
    }
    // Time can step from 0.98 to 1.02 without the curve being read at 1, so the resting position
    // is set exactly here.
    if (Engine::RectTransform* target = _Target.Get()) {
        target->SetAnchoredPosition(_TargetPosition);
    }
}
