#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/resources/Asset.h"
#include "utilities/spawning/SpawnerPool.h"

#include <memory>
#include <string>

// Spawning of pooled copies of templates through the process-wide spawner.
namespace Common::Utils::SpawningExtensions {

// A copy of go at position and rotation from the pool named after go (or poolName); the pool is
// made on first use; the action, when given, is called with the copy.
Engine::GameObject* Spawn(const std::shared_ptr<Engine::Prefab>& go, const Engine::Vector3& position,
                          const Engine::Quaternion& rotation);
Engine::GameObject* Spawn(const std::shared_ptr<Engine::Prefab>& go, const Engine::Vector3& position,
                          const Engine::Quaternion& rotation, const std::string& poolName);
Engine::GameObject* Spawn(const std::shared_ptr<Engine::Prefab>& go, const Engine::Vector3& position,
                          const Engine::Quaternion& rotation,
                          const SpawnerPool::SpawnedAction& spawnedAction);
Engine::GameObject* Spawn(const std::shared_ptr<Engine::Prefab>& go, const Engine::Vector3& position,
                          const Engine::Quaternion& rotation, const std::string& poolName,
                          const SpawnerPool::SpawnedAction& spawnedAction);
// Returns a copy to its pool (an object of no pool is destroyed).
void Despawn(Engine::GameObject* go);
// Fills go's pool with at least `count` inactive copies.
void PreSpawn(const std::shared_ptr<Engine::Prefab>& go, int count);

} // namespace Common::Utils::SpawningExtensions
