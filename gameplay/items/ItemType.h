#pragma once

#include "engine/resources/Asset.h"

namespace ItemVInventory {

// The category of an item (a weapon, a weapon shard). Items, backpack slots, equipment slots and
// the items manager's groups are keyed by the asset itself.
class ItemType : public Engine::Asset {
public:
    using Engine::Asset::Asset;
};

} // namespace ItemVInventory
