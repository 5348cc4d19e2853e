#include "ui/colors/ColorController.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/colors/ColorManager.h"

namespace GameUI {

void ColorController::UpdateColor() {
    const std::string& name = repeater ? repeater->GetName() : colorName;
    const auto* colors = Common::Managers::Manager::Get<ColorManager>();
    const Engine::Color color = colors ? colors->GetColorForName(name) : Engine::Color::white();
    Engine::Graphic* target = GetComponent<Engine::Image>();
    if (!target) {
        target = GetComponent<Engine::Text>();
    }
    if (target) {
        target->color = Engine::Color(color.r, color.g, color.b, target->color.a);
    }
}

} // namespace GameUI
