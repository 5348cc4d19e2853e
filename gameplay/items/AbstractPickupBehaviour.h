#pragma once

#include "engine/object/Component.h"

#include <cstdint>

namespace ItemVInventory {

// What obtaining an item grants; placed on the item's drop holder.
class AbstractPickupBehaviour : public Engine::Component {
public:
    // Grants the item; false when it could not.
    virtual bool Pickup(int32_t amount, int32_t level) = 0;
    // Takes back what Pickup granted.
    virtual void OnFailPickup(int32_t amount, int32_t level) = 0;
};

} // namespace ItemVInventory
