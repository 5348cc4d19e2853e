#pragma once

#include "engine/object/Component.h"
#include "ui/colors/ColorRepeater.h"
#include "ui/colors/PatternRepeater.h"

#include <memory>
#include <string>

namespace Engine {
class GameObject;
}

namespace GameUI {

// Takes the colour of the image (or, without one, the text) on its object from the colour
// service by name: the repeater's name when one is set, else colorName. The element keeps its own
// alpha. The image takes its pattern material the same way (patternRepeater, else patternName),
// and keeps the one it has when the name has none. Screens that hand it another repeater call
// UpdateColor again.
class ColorController : public Engine::Component {
public:
    std::shared_ptr<ColorRepeater> repeater;
    std::string colorName;
    std::shared_ptr<PatternRepeater> patternRepeater;
    std::string patternName;

    // A controller on the object taking the named colour, applied at once.
    static ColorController* Add(Engine::GameObject* object, std::string colorName);

    // Recolours, then UpdatePattern.
    void UpdateColor();
    void UpdatePattern();

protected:
    void Awake() override { UpdateColor(); }
};

} // namespace GameUI
