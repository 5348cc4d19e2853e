#pragma once

#include "core/managers/Manager.h"
#include "engine/math/Color.h"
#include "ui/colors/ColorRepeater.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace GameUI {

// The interface's colours by name, built once at start from two lists: named colour assets
// (whose asset then holds the listed colour) and plain names. For a name given more than once
// the last entry wins, a plain name over an asset of the same name.
class ColorManager : public Common::Managers::Manager {
public:
    struct ColorsConstruct {
        std::shared_ptr<ColorRepeater> repeater;
        Engine::Color color = Engine::Color::white();
    };
    struct NamedColor {
        std::string name;
        Engine::Color color = Engine::Color::white();
    };

    // Scene data.
    std::vector<ColorsConstruct> colorsRepeaters;
    std::vector<NamedColor> namedColors;

    // The colour of the name; white when the table has none.
    Engine::Color GetColorForName(const std::string& name) const;
    // The colour the repeater itself holds (the tables are not consulted).
    Engine::Color GetColorForCategory(const ColorRepeater& repeater) const { return repeater.color(); }

protected:
    void Init() override;

private:
    std::unordered_map<std::string, Engine::Color> _name2Color;
};

} // namespace GameUI
