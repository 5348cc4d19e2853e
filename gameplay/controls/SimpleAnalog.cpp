/*
 * Turns pointer positions into a stick value and a knob place. Start measures the centre and
 * radius once, and Follow relies on both for press and drag alike.
 */
#include "gameplay/controls/SimpleAnalog.h"

#include "core/events/values/ReferenceValue.h"
#include "core/events/values/Vector2Value.h"
#include "engine/math/Vector2.h"
#include "engine/transform/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

float SimpleAnalog::ScaleFactor() const {
    auto* held = canvas ? canvas->As<Engine::Canvas>() : nullptr;
    return held != nullptr ? held->scaleFactor() : 1.0f;
}

void SimpleAnalog::Start() {
    screenPos = knob.Get()->position();
    auto corners = Engine::GetRectTransform(gameObject())->GetLocalCorners();
    float height = Engine::Vector3::Distance(corners[0], corners[1]);
    // Half the height, rounded up, in screen pixels: a height of 200 at scale 1.5 gives 150.
    limit = std::ceil(height * 0.5f) * ScaleFactor();
}

void SimpleAnalog::OnPointerDown(Engine::PointerEventData& eventData) {
    Follow(eventData);
}

void SimpleAnalog::OnDrag(Engine::PointerEventData& eventData) {
    Follow(eventData);
}

void SimpleAnalog::Follow(const Engine::PointerEventData& eventData) {
    multiply = 1.0f / ScaleFactor();
    Engine::Vector2 delta = eventData.position - Engine::Vector2(screenPos.x, screenPos.y);
    // Shortening the vector keeps its direction. With limit 150 and scale 1.5, a pointer 300
    // pixels to the right gives Value (1, 0) and a knob offset of 100 units.
    if (delta.magnitude() > limit) {
        delta = delta.normalized() * limit;
    }
    Value->SetValue(delta / limit);
    knob.Get()->SetAnchoredPosition(delta * multiply);
}

void SimpleAnalog::OnPointerUp(Engine::PointerEventData&) {
    knob.Get()->SetAnchoredPosition(Engine::Vector2::zero());
    Value->SetValue(Engine::Vector2::zero());
}
