#pragma once

#include "core/managers/Manager.h"
#include "engine/math/Color.h"
#include "ui/colors/ColorRepeater.h"

namespace GameUI {

// The interface's named colours.
class ColorManager : public Common::Managers::Manager {
public:
    // The colour the repeater itself holds.
    Engine::Color GetColorForCategory(const ColorRepeater& repeater) const { return repeater.color(); }

protected:
    void Init() override {}
};

} // namespace GameUI
