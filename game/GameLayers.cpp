/*
 * Writes three layer names into the engine and switches off one collision pair, debris against
 * player; other pairs keep their setting.
 */
#include "game/GameLayers.h"

#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"

namespace Game {

void NameLayers() {
    Engine::LayerMask::SetLayerName(EnvironmentLayer, "Environment");
    Engine::LayerMask::SetLayerName(PlayerLayer, "Player");
    Engine::LayerMask::SetLayerName(DebrisLayer, "Debris");
    Engine::Physics::IgnoreLayerCollision(DebrisLayer, PlayerLayer);
}

} // namespace Game
