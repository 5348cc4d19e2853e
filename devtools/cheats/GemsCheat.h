#pragma once

#include "devtools/cheats/ICheat.h"
#include "engine/object/Component.h"
#include "engine/resources/Asset.h"

#include <cstdint>
#include <memory>

namespace MainMenu::Cheat {

// A button per crystal and gem type, "Get Red_Ruby x 10", adding that many gems of the pair to
// the collection, then one that refreshes the collection's recipes.
class GemsCheat : public Engine::Component, public ICheat {
public:
    std::shared_ptr<Engine::Prefab> ButtonTemplate;
    int32_t count = 10;

    std::vector<Engine::GameObject*> GetCheats() override;
};

} // namespace MainMenu::Cheat
