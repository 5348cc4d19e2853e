/*
 * Keeps a second map of pools, in the current runtime's local storage, which Spawner consults
 * before having a new pool made here.
 */
#include "utilities/spawning/SpawnerBreeder.h"

#include "engine/runtime/Runtime.h"

namespace Common::Utils {

namespace {
struct BreederPools {
    SpawnerBreeder::PoolMap pools;
};
} // namespace

SpawnerBreeder::PoolMap& SpawnerBreeder::SpawnPoolDict() {
    return Engine::Runtime::Current().Local<BreederPools>().pools;
}

std::shared_ptr<SpawnerPool> SpawnerBreeder::Create(const std::string& poolName,
                                                    const std::shared_ptr<Engine::Prefab>& spawnObj) {
    // A reference to the map's own slot: operator[] adds a null entry for a new name, and the
    // assignment below fills it.
    std::shared_ptr<SpawnerPool>& pool = SpawnPoolDict()[poolName];
    if (!pool) {
        pool = std::make_shared<SpawnerPool>(poolName, spawnObj);
    }
    return pool;
}

std::shared_ptr<SpawnerPool> SpawnerBreeder::Get(const std::string& poolName) {
    const PoolMap& pools = SpawnPoolDict();
    auto it = pools.find(poolName);
    return it == pools.end() ? nullptr : it->second;
}

// Drops just this registry's share; a pool that Spawner also holds lives on.
void SpawnerBreeder::Remove(const std::string& poolName) {
    SpawnPoolDict().erase(poolName);
}

void SpawnerBreeder::RemoveAll() {
    SpawnPoolDict().clear();
}

} // namespace Common::Utils
