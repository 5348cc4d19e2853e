/*
 * Colours an interface element by names looked up in the ColorManager. Add and Awake both go
 * through UpdateColor, which ends in UpdatePattern, so one call refreshes colour and material. The
 * names are read afresh on each call and nothing here watches them, so a later change shows only
 * after another call.
 */
#include "ui/colors/ColorController.h"

#include "engine/object/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/colors/ColorManager.h"

namespace GameUI {

ColorController* ColorController::Add(Engine::GameObject* object, std::string colorName) {
    auto* controller = object->AddComponent<ColorController>();
    controller->colorName = std::move(colorName);
    // An Awake run inside AddComponent would have seen an empty name, so the colour is applied
    // once the name is in place.
    controller->UpdateColor();
    return controller;
}

void ColorController::UpdateColor() {
    const std::string& name = repeater ? repeater->GetName() : colorName;
    const auto* colors = Common::Managers::Manager::Get<ColorManager>();
    const Engine::Color color = colors ? colors->GetColorForName(name) : Engine::Color::white();
    Engine::Graphic* target = GetComponent<Engine::Image>();
    if (!target) {
        target = GetComponent<Engine::Text>();
    }
    if (target) {
        // Only red, green and blue are replaced: an element faded to alpha 0.5 stays at 0.5
        // whatever the named colour's alpha.
        target->color = Engine::Color(color.r, color.g, color.b, target->color.a);
    }
    UpdatePattern();
}

void ColorController::UpdatePattern() {
    const std::string& name = patternRepeater ? patternRepeater->GetName() : patternName;
    const auto* colors = Common::Managers::Manager::Get<ColorManager>();
    std::shared_ptr<Engine::Material> pattern = colors ? colors->GetMaterialForName(name) : nullptr;
    auto* image = GetComponent<Engine::Image>();
    if (pattern && image) {
        image->SetMaterial(std::move(pattern));
    }
}

} // namespace GameUI
