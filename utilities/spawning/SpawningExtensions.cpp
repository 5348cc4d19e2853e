/*
 * Forwards each call to Spawner, the Spawn overloads differing only in which optional arguments
 * they fill in.
 */
#include "utilities/spawning/SpawningExtensions.h"

#include "utilities/spawning/Spawner.h"

namespace Common::Utils::SpawningExtensions {

// With no pool name passed on, Spawner falls back to the prefab's own name; a null go throws
// std::invalid_argument.
Engine::GameObject* Spawn(const std::shared_ptr<Engine::Prefab>& go, const Engine::Vector3& position,
                          const Engine::Quaternion& rotation) {
    return Spawner::CreateSpawn(go, position, rotation);
}

Engine::GameObject* Spawn(const std::shared_ptr<Engine::Prefab>& go, const Engine::Vector3& position,
                          const Engine::Quaternion& rotation, const std::string& poolName) {
    return Spawner::CreateSpawn(go, position, rotation, poolName);
}

Engine::GameObject* Spawn(const std::shared_ptr<Engine::Prefab>& go, const Engine::Vector3& position,
                          const Engine::Quaternion& rotation,
                          const SpawnerPool::SpawnedAction& spawnedAction) {
    // The nullopt keeps the default pool while still reaching the action parameter behind it.
    return Spawner::CreateSpawn(go, position, rotation, std::nullopt, spawnedAction);
}

Engine::GameObject* Spawn(const std::shared_ptr<Engine::Prefab>& go, const Engine::Vector3& position,
                          const Engine::Quaternion& rotation, const std::string& poolName,
                          const SpawnerPool::SpawnedAction& spawnedAction) {
    return Spawner::CreateSpawn(go, position, rotation, poolName, spawnedAction);
}

void Despawn(Engine::GameObject* go) {
    Spawner::Despawn(go);
}

// A count below 1 makes no copies, though the pool itself is still created when absent; a null go
// throws.
void PreSpawn(const std::shared_ptr<Engine::Prefab>& go, int count) {
    Spawner::Prespawn(go, count);
}

} // namespace Common::Utils::SpawningExtensions
