#pragma once

#include "devtools/cheats/ICheat.h"
#include "engine/object/Component.h"
#include "engine/resources/Asset.h"

#include <memory>

namespace MainMenu::Cheat {

// "SpeedUpChests": every chest slot, the free ones first, is sped up at once.
class ChestCheats : public Engine::Component, public ICheat {
public:
    std::shared_ptr<Engine::Prefab> ButtonTemplate;

    std::vector<Engine::GameObject*> GetCheats() override;
    static void SpeedUpChests();
};

} // namespace MainMenu::Cheat
