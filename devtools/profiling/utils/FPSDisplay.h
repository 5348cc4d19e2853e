#pragma once

#include "engine/object/Component.h"

namespace Common::Utils {

// The simple frame-rate label: the game-time frame delta smoothed over about ten frames, written
// as "16.7 ms (60 fps)" into the text on its own object; empty while the game is paused.
class FPSDisplay : public Engine::Component {
public:
    float deltaTime = 0;

protected:
    void Update() override;
};

} // namespace Common::Utils
