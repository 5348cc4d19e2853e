#pragma once

#include "core/managers/Manager.h"
#include "engine/math/Color.h"
#include "ui/colors/ColorRepeater.h"
#include "ui/colors/PatternRepeater.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace GameUI {

// The interface's colours and pattern materials by name, each table built once at start from two
// lists: named assets (whose asset then holds the listed colour or material) and plain names. For
// a name given more than once the last entry wins, a plain name over an asset of the same name.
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
    struct PatternConstruct {
        std::shared_ptr<PatternRepeater> repeater;
        std::shared_ptr<Engine::Material> pattern;
    };
    struct NamedPattern {
        std::string name;
        std::shared_ptr<Engine::Material> pattern;
    };

    // Scene data.
    std::vector<ColorsConstruct> colorsRepeaters;
    std::vector<NamedColor> namedColors;
    std::vector<PatternConstruct> patternRepeaters;
    std::vector<NamedPattern> namedPatterns;

    // The colour of the name; white when the table has none.
    Engine::Color GetColorForName(const std::string& name) const;
    // The material of the name; nullptr when the table has none.
    std::shared_ptr<Engine::Material> GetMaterialForName(const std::string& name) const;
    // What the repeater itself holds (the tables are not consulted).
    Engine::Color GetColorForCategory(const ColorRepeater& repeater) const { return repeater.color(); }
    std::shared_ptr<Engine::Material> GetCPatternForCategory(const PatternRepeater& repeater) const {
        return repeater.pattern();
    }

protected:
    void Init() override;

private:
    std::unordered_map<std::string, Engine::Color> _name2Color;
    std::unordered_map<std::string, std::shared_ptr<Engine::Material>> _name2Pattern;
};

} // namespace GameUI
