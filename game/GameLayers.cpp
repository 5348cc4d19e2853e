#include "game/GameLayers.h"

#include "engine/physics/LayerMask.h"

namespace Game {

void NameLayers() {
    Engine::LayerMask::SetLayerName(EnvironmentLayer, "Environment");
    Engine::LayerMask::SetLayerName(PlayerLayer, "Player");
}

} // namespace Game
