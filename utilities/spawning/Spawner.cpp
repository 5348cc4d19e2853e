/*
 * Finds or makes the pool for a name and passes spawns, returns and prefills on to it. The pools
 * sit in storage of the current runtime, so the static methods all work on the same map. On the
 * way out the given name or the template's name picks the pool; on the way back only the copy's
 * own name does. Renaming a copy can therefore cut it off from its pool.
 */
#include "utilities/spawning/Spawner.h"

#include "engine/runtime/Runtime.h"
#include "utilities/spawning/SpawnerBreeder.h"

#include <stdexcept>

namespace Common::Utils {

namespace {
struct SpawnerPools {
    Spawner::PoolMap pools;
};

// "P (3)" belongs to the pool P; a name without "(" (or starting with it) to none.
std::optional<std::string> PoolNameOf(const std::string& copyName) {
    // Searching from the end keeps brackets inside a pool name intact: "Box (red) (3)" gives "Box
    // (red)".
    size_t open = copyName.rfind('(');
    if (open == std::string::npos || open == 0) {
        return std::nullopt;
    }
    // Stopping at open - 1 also drops the space before the bracket: in "P (3)" open is 2, which
    // leaves "P".
    return copyName.substr(0, open - 1);
}
} // namespace

Spawner::PoolMap& Spawner::PoolList() {
    return Engine::Runtime::Current().Local<SpawnerPools>().pools;
}

SpawnerPool& Spawner::PoolFor(const std::shared_ptr<Engine::Prefab>& go, const std::string& poolName) {
    PoolMap& pools = PoolList();
    auto it = pools.find(poolName);
    if (it != pools.end()) {
        return *it->second;
    }
    std::shared_ptr<SpawnerPool> pool = SpawnerBreeder::Get(go->GetName());
    if (!pool) {
        pool = SpawnerBreeder::Create(poolName, go);
    }
    // Both registries now share this pool, so it survives removal from the breeder.
    pools[poolName] = pool;
    return *pool;
}

Engine::GameObject* Spawner::CreateSpawn(const std::shared_ptr<Engine::Prefab>& go,
                                         const Engine::Vector3& position, const Engine::Quaternion& rotation,
                                         const std::optional<std::string>& poolName,
                                         const SpawnerPool::SpawnedAction& spawnedAction) {
    if (!go) {
        throw std::invalid_argument("A spawn needs a template");
    }
    return PoolFor(go, poolName.value_or(go->GetName())).Spawn(position, rotation, spawnedAction);
}

void Spawner::Despawn(Engine::GameObject* go) {
    if (!go) {
        return;
    }
    std::optional<std::string> poolName = PoolNameOf(go->GetName());
    const PoolMap& pools = PoolList();
    auto it = poolName ? pools.find(*poolName) : pools.end();
    if (it == pools.end()) {
        Engine::Destroy(go);
        return;
    }
    it->second->Despawn(go);
}

void Spawner::Prespawn(const std::shared_ptr<Engine::Prefab>& go, int count) {
    if (!go) {
        throw std::invalid_argument("A spawn needs a template");
    }
    PoolFor(go, go->GetName()).Prespawn(count);
}

} // namespace Common::Utils
