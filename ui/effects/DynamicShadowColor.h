#pragma once

#include "engine/object/EngineObject.h"
#include "ui/effects/DynamicColor.h"

namespace Engine {
class Shadow;
}

namespace UI {

// A colour target that tints the text shadow on its object instead of its image: the shadow's
// colour becomes the colour handed over times the tint.
class DynamicShadowColor : public DynamicColor {
public:
    void SetColor(const Engine::Color& color) override;

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Shadow> shadow;
};

} // namespace UI
