/*
 * Looks up the object's image once, in Awake, and writes the tinted colour to it on each SetColor;
 * on an object without an image the call changes nothing.
 */
#include "ui/effects/DynamicColor.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"

namespace UI {

Engine::Color MultiplyChannels(const Engine::Color& a, const Engine::Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

void DynamicColor::Awake() {
    image = gameObject()->GetComponent<Engine::Image>();
}

void DynamicColor::SetColor(const Engine::Color& color) {
    if (Engine::Image* target = image.Get()) {
        target->color = MultiplyChannels(color, Tint);
    }
}

} // namespace UI
