/*
 * Ties an id and a name to the prefab that pool copies are made from; the item list finds entries
 * by this id.
 */
#pragma once

#include "engine/resources/Asset.h"

#include <cstdint>
#include <memory>
#include <string>

// A template registered for pooling under an id.
class ObjectPoolItemBase : public Engine::Asset {
public:
    using Asset::Asset;

    const std::string& ItemName() const { return itemName; }
    void SetItemName(std::string name) { itemName = std::move(name); }
    int32_t ItemId() const { return itemId; }
    void SetItemId(int32_t id) { itemId = id; }
    const std::shared_ptr<Engine::Prefab>& Template() const { return template_; }
    void SetTemplate(std::shared_ptr<Engine::Prefab> prefab) { template_ = std::move(prefab); }

private:
    std::string itemName;
    int32_t itemId = 0;
    // May be null: the pool manager then skips the entry and creates no copies for its id.
    std::shared_ptr<Engine::Prefab> template_;
};
