#pragma once

#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"

#include <vector>

namespace Engine {
class Animator;
class Renderer;
} // namespace Engine

namespace Weapons {

// On a weapon model: the parts that skill effects change (the decorative details' animator, the
// renderers they recolour). Effects reach it through a reference asset filled by the model's own
// scene data while the model is in a hand.
class WeaponGraphics : public Engine::Component {
public:
    Engine::Ref<Engine::Animator> detailAnimator;
    std::vector<Engine::Ref<Engine::Renderer>> renderers;

    Engine::Animator* DetailAnimator() const { return detailAnimator.Get(); }
    const std::vector<Engine::Ref<Engine::Renderer>>& Renderers() const { return renderers; }
};

} // namespace Weapons
