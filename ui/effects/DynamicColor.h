#pragma once

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"

namespace Engine {
class Image;
}

namespace UI {

// A colour target of a screen element: the screen hands it a colour (a weapon card its rarity's)
// and the image on the object takes that colour multiplied, channel by channel, by its tint.
class DynamicColor : public Engine::Component {
public:
    Engine::Color Tint = Engine::Color::white();

    // The image's colour becomes color x Tint.
    virtual void SetColor(const Engine::Color& color);

protected:
    void Awake() override;

    Engine::Ref<Engine::Image> image;
};

// Multiplies two colours channel by channel (red, green, blue and alpha).
Engine::Color MultiplyChannels(const Engine::Color& a, const Engine::Color& b);

} // namespace UI
