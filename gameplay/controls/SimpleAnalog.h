#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"
#include "engine/ui/EventHandlers.h"

#include <memory>

class ReferenceValue;
class Vector2Value;

namespace Engine {
class RectTransform;
}

// The on-screen stick that steers the player: the knob follows the pointer pressed on the stick
// within a circle of `limit` screen pixels around the knob's starting point, and the offset
// divided by the limit (each component in -1 to 1) is written to Value. Releasing the pointer
// centres the knob and writes zero.
class SimpleAnalog : public Engine::Component,
                     public Engine::IPointerDownHandler,
                     public Engine::IDragHandler,
                     public Engine::IPointerUpHandler {
public:
    std::shared_ptr<Vector2Value> Value;
    // Holds the UI canvas.
    std::shared_ptr<ReferenceValue> canvas;
    Engine::Ref<Engine::RectTransform> knob;
    // The knob's world position at start; x and y are the stick's centre in screen pixels.
    Engine::Vector3 screenPos;
    // The stick radius in screen pixels, from the stick's height at start.
    float limit = 50;
    // Screen pixels to canvas units.
    float multiply = 1;

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

protected:
    void Start() override;

private:
    float ScaleFactor() const;
    void Follow(const Engine::PointerEventData& eventData);
};
