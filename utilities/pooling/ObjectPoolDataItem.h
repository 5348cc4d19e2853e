#pragma once

#include "utilities/pooling/ObjectPoolItem.h"

#include <cstdint>
#include <memory>
#include <vector>

// The free copies of one id, first out first; shared between the layout entry and the pool.
using ObjectPoolFreeList = std::vector<Engine::Ref<ObjectPoolItem>>;

// One pooled id of a pool manager's layout: how many copies of its template to create.
struct ObjectPoolDataItem {
    int32_t id = 0;
    // Filled when the pool is created; the pool's free list of the id.
    std::shared_ptr<ObjectPoolFreeList> spawnedObjects;
    int32_t maxObjectsToSpawn = 0;
};
