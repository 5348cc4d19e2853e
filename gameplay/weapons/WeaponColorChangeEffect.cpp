/*
 * Paints one of two fixed colours onto the named colours of the weapon model's renderers; applying
 * and disabling differ only in the colour passed to Paint. No earlier colour is saved, so
 * disabling does not bring back what the model had before.
 */
#include "gameplay/weapons/WeaponColorChangeEffect.h"

#include "core/events/values/ReferenceValue.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "gameplay/weapons/WeaponGraphics.h"

namespace Weapons {

void WeaponColorChangeEffect::ApplyEffect(const std::shared_ptr<WeaponData>&) {
    Paint(enabledColor);
}

void WeaponColorChangeEffect::DisableEffect() {
    Paint(disabledColor);
}

void WeaponColorChangeEffect::Paint(const Engine::Color& color) const {
    // Looked up at each paint, so a model changed since the apply is the one repainted.
    WeaponGraphics* graphics = weaponGraphics ? weaponGraphics->As<WeaponGraphics>() : nullptr;
    if (!graphics) {
        return;
    }
    for (const auto& renderer : graphics->Renderers()) {
        if (!renderer) {
            continue;
        }
        std::shared_ptr<Engine::Material> material = renderer->material();
        for (const std::string& name : colorNames) {
            if (material) {
                material->SetColor(name, color);
            }
        }
    }
}

} // namespace Weapons
