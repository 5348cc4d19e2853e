#pragma once

#include "engine/object/Component.h"
#include "ui/colors/ColorRepeater.h"

#include <memory>
#include <string>

namespace GameUI {

// Takes the colour of the image (or, without one, the text) on its object from the colour
// service by name: the repeater's name when one is set, else colorName. The element keeps its own
// alpha. Screens that hand it another repeater call UpdateColor again.
class ColorController : public Engine::Component {
public:
    std::shared_ptr<ColorRepeater> repeater;
    std::string colorName;

    void UpdateColor();

protected:
    void Awake() override { UpdateColor(); }
};

} // namespace GameUI
