#pragma once

#include "engine/math/Vector3.h"

#include <memory>

class ReferenceValue;
namespace Engine {
class GameObject;
}

namespace Game {

struct MatchAssets;

// The local player: a physics capsule moved by the movement states (steered by the stick, jumping
// and gliding on the jump button, heading where the camera rig looks), with its animator graph
// and a figure built from meshes (body, head with eyes, and the held weapon on its SwordHolder),
// and the camera rig spawned on it, armed with the weapon `currentWeapon` holds (ArmPlayerCharacter).
// Its feet stand at `feet`, turned `yaw` degrees. The shared values come from `assets`.
Engine::GameObject* BuildPlayerCharacter(const MatchAssets& assets, const std::shared_ptr<ReferenceValue>& currentWeapon,
                                         const Engine::Vector3& feet, float yaw);

} // namespace Game
