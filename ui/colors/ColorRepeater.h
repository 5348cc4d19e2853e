#pragma once

#include "engine/math/Color.h"
#include "engine/resources/Asset.h"

#include <string>
#include <utility>

namespace GameUI {

// A named interface colour: the asset's name is the colour's name, and it carries the colour
// itself (white when created).
class ColorRepeater : public Engine::Asset {
public:
    explicit ColorRepeater(std::string name = {}) : Engine::Asset(std::move(name)) {}

    const Engine::Color& color() const { return _color; }
    void SetColor(const Engine::Color& value) { _color = value; }
    void Init(const Engine::Color& value) { _color = value; }

private:
    Engine::Color _color = Engine::Color::white();
};

} // namespace GameUI
