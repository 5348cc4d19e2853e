#pragma once

#include "engine/object/Component.h"
#include "utilities/pooling/ObjectPoolItemList.h"

#include <memory>

// Points a pool manager at its list of templates.
class ObjectPoolInventory : public Engine::Component {
public:
    std::shared_ptr<ObjectPoolItemList> inventoryList;

    // The item asset of the id; nullptr when there is no list or no such item.
    template <class T> std::shared_ptr<T> GetItemFromInventory(int id) const {
        return inventoryList ? inventoryList->GetItem<T>(id) : nullptr;
    }
};
