#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/EngineObject.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Asset.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Common::Utils {

// Reusable copies of one template. Copies are named "<pool name> (<n>)", n counting the copies the
// pool made before, so a copy finds its way back to its pool by name.
class SpawnerPool {
public:
    using SpawnedAction = std::function<void(Engine::GameObject*)>;

    SpawnerPool(std::string poolName, std::shared_ptr<Engine::Prefab> spawnObj);

    std::string PoolName;
    std::shared_ptr<Engine::Prefab> SpawnObj;
    // Inactive copies ready to be handed out; the last entry is the top of the stack.
    std::vector<Engine::Ref<Engine::GameObject>> AvailableObjects;
    // Every copy this pool has made, handed out or not, in the order they were made.
    std::vector<Engine::Ref<Engine::GameObject>> SpawnedObjects;

    // A pooled copy (the last one returned) or a new one, placed, activated and given to the action.
    Engine::GameObject* Spawn(const Engine::Vector3& position, const Engine::Quaternion& rotation,
                              const SpawnedAction& spawnedAction = {});
    // Leaves at least `count` inactive copies in the pool.
    void Prespawn(int count);
    // Deactivates the copy and pools it; a copy already pooled or gone is left as it is.
    void Despawn(Engine::GameObject* copy);
    void DespawnList(const std::vector<Engine::GameObject*>& copies);
    void DespawnAll();
    // Despawns every copy, then forgets them all; the copies stay in their scenes, inactive.
    void ClearPool();
    // The copies that still exist and are active themselves, in the order they were made.
    std::vector<Engine::GameObject*> GetActiveSpawns() const;

private:
    Engine::GameObject* TakePooled();
    bool IsPooled(const Engine::GameObject* copy) const;
};

} // namespace Common::Utils
