/*
 * Sends the tinted colour to the object's shadow; the base Awake still finds the image, but this
 * SetColor leaves it untouched.
 */
#include "ui/effects/DynamicShadowColor.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Shadow.h"

namespace UI {

void DynamicShadowColor::Awake() {
    DynamicColor::Awake();
    shadow = gameObject()->GetComponent<Engine::Shadow>();
}

void DynamicShadowColor::SetColor(const Engine::Color& color) {
    if (Engine::Shadow* target = shadow.Get()) {
        target->effectColor = MultiplyChannels(color, Tint);
    }
}

} // namespace UI
