/*
 * Hands out copies of one template, reusing returned ones before instantiating more. One list
 * records the copies made, the other is a stack of those waiting. A copy leaves the stack in Spawn
 * and goes back in Despawn, switched on and off on the way. Entries can outlive their objects, so
 * the code reading either list allows for null.
 */
#include "utilities/spawning/SpawnerPool.h"

#include "engine/transform/Transform.h"
#include "utilities/spawning/Spawner.h"

#include <algorithm>

namespace Common::Utils {

SpawnerPool::SpawnerPool(std::string poolName, std::shared_ptr<Engine::Prefab> spawnObj)
    : PoolName(std::move(poolName)), SpawnObj(std::move(spawnObj)) {}

Engine::GameObject* SpawnerPool::TakePooled() {
    // Pops until an entry still has its object; dead entries are discarded on the way.
    while (!AvailableObjects.empty()) {
        Engine::GameObject* copy = AvailableObjects.back().Get();
        AvailableObjects.pop_back();
        if (copy) {
            return copy;
        }
    }
    return nullptr;
}

Engine::GameObject* SpawnerPool::Spawn(const Engine::Vector3& position, const Engine::Quaternion& rotation,
                                       const SpawnedAction& spawnedAction) {
    Engine::GameObject* copy = TakePooled();
    if (!copy) {
        copy = Engine::Instantiate(*SpawnObj);
        // The size is read before the copy is recorded, so the first copy of pool P is "P (0)".
        // Spawner::Despawn reads the pool name back out of this.
        copy->SetName(PoolName + " (" + std::to_string(SpawnedObjects.size()) + ")");
        SpawnedObjects.emplace_back(copy);
    }
    copy->transform().SetPositionAndRotation(position, rotation);
    copy->SetActive(true);
    if (spawnedAction) {
        spawnedAction(copy);
    }
    return copy;
}

void SpawnerPool::Prespawn(int count) {
    if (count < 1) {
        return;
    }
    // The copies are held until all are out: returning each at once would let the next Spawn take
    // the same one again.
    std::vector<Engine::GameObject*> taken;
    for (int i = 0; i < count; ++i) {
        taken.push_back(Spawn(Engine::Vector3(), Engine::Quaternion::identity()));
    }
    for (Engine::GameObject* copy : taken) {
        Spawner::Despawn(copy);
    }
}

bool SpawnerPool::IsPooled(const Engine::GameObject* copy) const {
    return std::any_of(
        AvailableObjects.begin(), AvailableObjects.end(),
        [copy](const Engine::Ref<Engine::GameObject>& pooled) { return pooled.Get() == copy; });
}

void SpawnerPool::Despawn(Engine::GameObject* copy) {
    // A second entry for the same copy would let two later spawns share it.
    if (!copy || IsPooled(copy)) {
        return;
    }
    AvailableObjects.emplace_back(copy);
    copy->SetActive(false);
}

void SpawnerPool::DespawnList(const std::vector<Engine::GameObject*>& copies) {
    for (Engine::GameObject* copy : copies) {
        Despawn(copy);
    }
}

void SpawnerPool::DespawnAll() {
    for (const Engine::Ref<Engine::GameObject>& copy : SpawnedObjects) {
        Despawn(copy.Get());
    }
}

void SpawnerPool::ClearPool() {
    // Has to come before the lists are cleared, since it walks SpawnedObjects to find the copies.
    DespawnAll();
    AvailableObjects.clear();
    SpawnedObjects.clear();
}

std::vector<Engine::GameObject*> SpawnerPool::GetActiveSpawns() const {
    std::vector<Engine::GameObject*> active;
    for (const Engine::Ref<Engine::GameObject>& copy : SpawnedObjects) {
        if (copy.Get() && copy.Get()->activeSelf()) {
            active.push_back(copy.Get());
        }
    }
    return active;
}

} // namespace Common::Utils
