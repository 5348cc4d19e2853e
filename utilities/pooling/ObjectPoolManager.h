#pragma once

#include "core/managers/Manager.h"
#include "engine/object/EngineObject.h"
#include "utilities/pooling/IObjectPool.h"
#include "utilities/pooling/ObjectPoolDataItem.h"
#include "utilities/pooling/ObjectPoolInventory.h"

#include <memory>
#include <unordered_map>
#include <vector>

// A fixed-size pool of scene objects: when the managers start it creates, under its own object,
// the listed number of copies of each id's template (from its inventory) and then only hands them
// out and takes them back. It never grows: a request fails when every copy of the id is out.
class ObjectPoolManager : public Common::Managers::Manager, public IObjectPool {
public:
    // Set in the scene, or else the inventory on the manager's own object.
    Engine::Ref<ObjectPoolInventory> inventory;
    // The pool layout.
    std::vector<ObjectPoolDataItem> items;

    // Hands out the first free copy of the id, activated; false when none is free.
    bool GetObject(int id, ObjectPoolItem*& newObject) override;
    // Queues the copy behind the free ones of its id; false for an id that is not pooled.
    bool ReturnObject(int id, ObjectPoolItem* objectToReturn) override;

    // The manager that was initialised last, while it lives.
    static ObjectPoolManager* instance();

protected:
    void Init() override;

private:
    void PrepeareObjectsInPool();

    std::unordered_map<int, std::shared_ptr<ObjectPoolFreeList>> objects;
};
