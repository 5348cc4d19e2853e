#pragma once

#include "devtools/cheats/ICheat.h"
#include "engine/object/Component.h"
#include "engine/resources/Asset.h"

#include <memory>

namespace MainMenu::Cheat {

// Four buttons that post a score change to the rankings: the global one by +100 and -100, the
// daily one by +1000 and -1000.
class RankingsCheat : public Engine::Component, public ICheat {
public:
    std::shared_ptr<Engine::Prefab> ButtonTemplate;

    std::vector<Engine::GameObject*> GetCheats() override;
};

} // namespace MainMenu::Cheat
