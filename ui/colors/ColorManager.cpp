#include "ui/colors/ColorManager.h"

namespace GameUI {

void ColorManager::Init() {
    _name2Color.clear();
    for (const ColorsConstruct& entry : colorsRepeaters) {
        if (!entry.repeater) {
            continue;
        }
        entry.repeater->SetColor(entry.color);
        _name2Color[entry.repeater->GetName()] = entry.color;
    }
    for (const NamedColor& entry : namedColors) {
        _name2Color[entry.name] = entry.color;
    }
}

Engine::Color ColorManager::GetColorForName(const std::string& name) const {
    auto found = _name2Color.find(name);
    return found != _name2Color.end() ? found->second : Engine::Color::white();
}

} // namespace GameUI
