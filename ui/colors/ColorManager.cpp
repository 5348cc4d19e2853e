/*
 * Builds the two name tables from the scene's lists in Init and answers lookups from them. Later
 * edits to the lists, or to an asset's own colour or material, do not reach the lookups until Init
 * runs again.
 */
#include "ui/colors/ColorManager.h"

namespace GameUI {

void ColorManager::Init() {
    _name2Color.clear();
    _name2Pattern.clear();
    for (const ColorsConstruct& entry : colorsRepeaters) {
        if (!entry.repeater) {
            continue;
        }
        entry.repeater->SetColor(entry.color);
        _name2Color[entry.repeater->GetName()] = entry.color;
    }
    // Runs after the assets so that a plain name replaces the table entry of the same name; the
    // asset itself keeps the colour given to it above.
    for (const NamedColor& entry : namedColors) {
        _name2Color[entry.name] = entry.color;
    }
    for (const PatternConstruct& entry : patternRepeaters) {
        if (!entry.repeater) {
            continue;
        }
        entry.repeater->SetPattern(entry.pattern);
        // A null material is stored as well, and its lookup then looks the same as one for an
        // unknown name.
        _name2Pattern[entry.repeater->GetName()] = entry.pattern;
    }
    for (const NamedPattern& entry : namedPatterns) {
        _name2Pattern[entry.name] = entry.pattern;
    }
}

Engine::Color ColorManager::GetColorForName(const std::string& name) const {
    auto found = _name2Color.find(name);
    return found != _name2Color.end() ? found->second : Engine::Color::white();
}

std::shared_ptr<Engine::Material> ColorManager::GetMaterialForName(const std::string& name) const {
    auto found = _name2Pattern.find(name);
    return found != _name2Pattern.end() ? found->second : nullptr;
}

} // namespace GameUI
