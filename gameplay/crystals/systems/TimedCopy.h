#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {
class GameObject;
class Prefab;
} // namespace Engine

namespace Systems {

// A copy of the template at a world position and rotation, at the root of the active scene,
// removed `lifetime` seconds of game time later (effects are copies on a timer, not pooled).
Engine::GameObject* SpawnTimedCopy(const Engine::Prefab& prefab, const Engine::Vector3& position,
                                   const Engine::Quaternion& rotation, float lifetime);

} // namespace Systems
