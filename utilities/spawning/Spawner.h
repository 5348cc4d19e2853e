#pragma once

#include "core/managers/SceneSingleton.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/resources/Asset.h"
#include "utilities/spawning/SpawnerPool.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Common::Utils {

// The process-wide pools of reusable copies, one per pool name (by default the template's name).
// Pools and their copies live for the whole run.
class Spawner : public SceneSingleton<Spawner> {
public:
    using PoolMap = std::map<std::string, std::shared_ptr<SpawnerPool>>;

    // A copy of the template from the named pool, which is made on first use (through the breeder,
    // which may already hold a pool of the template's name).
    static Engine::GameObject* CreateSpawn(const std::shared_ptr<Engine::Prefab>& go,
                                           const Engine::Vector3& position,
                                           const Engine::Quaternion& rotation,
                                           const std::optional<std::string>& poolName = std::nullopt,
                                           const SpawnerPool::SpawnedAction& spawnedAction = {});
    // Returns the copy to the pool its name ("<pool> (<n>)") names; an object of no known pool is
    // destroyed. Null is ignored.
    static void Despawn(Engine::GameObject* go);
    // Fills the pool of the template's name with at least `count` inactive copies.
    static void Prespawn(const std::shared_ptr<Engine::Prefab>& go, int count);

    static PoolMap& PoolList();

private:
    static SpawnerPool& PoolFor(const std::shared_ptr<Engine::Prefab>& go, const std::string& poolName);
};

} // namespace Common::Utils
