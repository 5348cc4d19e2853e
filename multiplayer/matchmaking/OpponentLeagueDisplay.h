#pragma once

#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"

class PlayerInfoManager;
namespace Engine {
class Image;
}

namespace Multi {

// Placed in a view that shows the opponent: when it starts, its image shows the league picture of
// the opponent's global tier (none without a card or a league). It does not follow later changes.
class OpponentLeagueDisplay : public Engine::Component {
public:
    Engine::Ref<Engine::Image> leagueImage;

protected:
    void Start() override;

private:
    PlayerInfoManager* playerInfo = nullptr;
};

} // namespace Multi
