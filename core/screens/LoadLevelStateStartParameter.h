#pragma once

#include "core/states/StartParameter.h"

namespace States {

class LoadLevelState;

// What the level-loading screen loads and which state follows: each kind fills the screen's
// loading step, its loaded check and what happens once loaded.
class LoadLevelStateStartParameter : public Common::Managers::States::StartParameter {
public:
    virtual void SetupLoadLevelState(LoadLevelState& state) const = 0;
};

} // namespace States
