#pragma once

#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"

class PlayerInfoManager;

namespace Engine {
class Image;
}

namespace Gameplay {

// Shows the league picture of the local player's global tier when it starts (no picture for a
// tier without a league).
class PlayerLeagueDisplay : public Engine::Component {
public:
    Engine::Ref<Engine::Image> leagueImage;

protected:
    void Start() override;

private:
    PlayerInfoManager* _PlayerInfoManager = nullptr;
};

} // namespace Gameplay
