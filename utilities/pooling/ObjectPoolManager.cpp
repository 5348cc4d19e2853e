/*
 * Builds one list of free copies per id at start and then works each list as a queue. GetObject
 * takes from the front and ReturnObject appends at the back, so with A, B and C free, A goes out
 * first and on its return waits behind C. The layout entry and the map share the same list object,
 * so a change through one shows in the other.
 */
#include "utilities/pooling/ObjectPoolManager.h"

#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"

#include <stdexcept>
#include <string>

namespace {

struct PoolInstance {
    Engine::Ref<ObjectPoolManager> manager;
};

} // namespace

ObjectPoolManager* ObjectPoolManager::instance() {
    return Engine::Runtime::Current().Local<PoolInstance>().manager.Get();
}

void ObjectPoolManager::Init() {
    // A missing inventory throws before the manager registers itself, so instance() keeps its
    // earlier value.
    if (!inventory) {
        inventory = GetComponent<ObjectPoolInventory>();
        if (!inventory) {
            throw std::logic_error("Add ObjectPoolInventory to this Manager!");
        }
    }
    Engine::Runtime::Current().Local<PoolInstance>().manager = this;
    PrepeareObjectsInPool();
}

void ObjectPoolManager::PrepeareObjectsInPool() {
    objects.clear();
    for (ObjectPoolDataItem& item : items) {
        auto asset = inventory->GetItemFromInventory<ObjectPoolItemBase>(item.id);
        // An id skipped here never enters the map, so both GetObject and ReturnObject answer false
        // for it.
        if (!asset || !asset->Template()) {
            continue;
        }
        item.spawnedObjects = std::make_shared<ObjectPoolFreeList>();
        for (int i = 0; i < item.maxObjectsToSpawn; ++i) {
            Engine::GameObject* copy = Engine::Instantiate(*asset->Template());
            if (copy == nullptr) {
                continue;
            }
            auto* pooled = copy->GetComponent<ObjectPoolItem>();
            if (pooled == nullptr) {
                pooled = copy->AddComponent<ObjectPoolItem>();
            }
            item.spawnedObjects->emplace_back(pooled);
            copy->SetParent(gameObject(), true);
        }
        // A layout that names an id twice is rejected here, after the copies for the second entry
        // have been created.
        if (!objects.try_emplace(item.id, item.spawnedObjects).second) {
            throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                        std::to_string(item.id));
        }
    }
}

bool ObjectPoolManager::GetObject(int id, ObjectPoolItem*& newObject) {
    newObject = nullptr;
    auto entry = objects.find(id);
    if (entry == objects.end()) {
        return false;
    }
    ObjectPoolFreeList& free = *entry->second;
    // Copies destroyed by someone else while free are dropped, never handed out.
    while (!free.empty() && !free.front()) {
        free.erase(free.begin());
    }
    if (free.empty()) {
        return false;
    }
    ObjectPoolItem* item = free.front().Get();
    // Init runs while the copy is still at the front of the list; if it throws, the copy has not
    // left the pool.
    item->Init(id);
    free.erase(free.begin());
    newObject = item;
    return true;
}

bool ObjectPoolManager::ReturnObject(int id, ObjectPoolItem* objectToReturn) {
    auto entry = objects.find(id);
    if (entry == objects.end()) {
        return false;
    }
    entry->second->emplace_back(objectToReturn);
    return true;
}
