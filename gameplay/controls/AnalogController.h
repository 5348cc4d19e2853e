#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"

namespace Engine {
class Canvas;
class Image;
class RectTransform;
class Transform;
} // namespace Engine

namespace Common::GameUI {

// A stick gauge that moves inside its parent: a finger offset in screen pixels places the gauge's
// anchors within 0.1 to 0.9 of the parent in both axes, and optional direction lights show which
// way the finger points. Drivers call the touch operations; the base ones do nothing.
class AnalogController : public Engine::Component {
public:
    static constexpr float INDICATOR_TRESHOLD = 10;
    static constexpr float FINGER_TO_GAUGE_DIVIDER = 1.2f;
    static constexpr float MAX_GAUGE_ANCHOR_OFFSET = 0.4f;

    Engine::Ref<Engine::RectTransform> gaugeTransform;
    bool useIndicators = false;
    Engine::Ref<Engine::Image> leftIndicator;
    Engine::Ref<Engine::Image> rightIndicator;
    Engine::Ref<Engine::Image> upIndicator;
    Engine::Ref<Engine::Image> downIndicator;
    float indicatorPressedAlpha = 0.8f;
    float indicatorReleasedAlpha = 0.4f;

    virtual void OnTouchStart(const Engine::Vector3& position);
    virtual void OnTouchContinue();
    virtual void OnTouchEnd();
    virtual Engine::Transform& CenterTransform();
    virtual Engine::Rect GetGaugeRect();

    // The stick centre in screen pixels.
    Engine::Vector2 center() const { return center_; }

    void SetGaugePosition(const Engine::Vector2& fingerOffset);
    void SetFingerOffset(const Engine::Vector2& offset) { SetGaugePosition(offset); }
    void SetGaugeCenterPositon() { SetGaugePosition(Engine::Vector2::zero()); }
    void UpdateAnalogControllerPosition();
    // Changes only the image's alpha, and only when it differs.
    static void SetAlpha(Engine::Image* image, float alpha);

    // The main canvas of the canvas service, else the nearest canvas above; remembered.
    Engine::Canvas* canvas();
    Engine::RectTransform* analogTransform();

protected:
    void Awake() override;

private:
    float ScaleFactor();

    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::RectTransform> _analogTransform;
    Engine::Vector2 center_;
};

} // namespace Common::GameUI
