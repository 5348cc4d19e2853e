#pragma once

#include "engine/render/Material.h"
#include "engine/resources/Asset.h"

#include <memory>
#include <string>
#include <utility>

namespace GameUI {

// A named interface pattern: the asset's name is the pattern's name, and it carries the pattern's
// material.
class PatternRepeater : public Engine::Asset {
public:
    explicit PatternRepeater(std::string name = {}) : Engine::Asset(std::move(name)) {}

    const std::shared_ptr<Engine::Material>& pattern() const { return _pattern; }
    void SetPattern(std::shared_ptr<Engine::Material> value) { _pattern = std::move(value); }
    void Init(std::shared_ptr<Engine::Material> value) { _pattern = std::move(value); }

private:
    std::shared_ptr<Engine::Material> _pattern;
};

} // namespace GameUI
