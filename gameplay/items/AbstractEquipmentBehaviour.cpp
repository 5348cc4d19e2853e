/*
 * Gives equipment behaviours an unequip that does nothing by default and a cached lookup of their
 * item definition.
 */
#include "gameplay/items/AbstractEquipmentBehaviour.h"

#include "engine/object/GameObject.h"
#include "gameplay/items/ItemDefinition.h"

namespace ItemVInventory {

void AbstractEquipmentBehaviour::Unequip(int32_t) {}

ItemDefinition* AbstractEquipmentBehaviour::itemDefinition() {
    // A failed search is not remembered, so the next call tries again.
    if (!itemDefinition_.Get()) {
        itemDefinition_ = gameObject()->GetComponentInParent<ItemDefinition>(true);
    }
    return itemDefinition_.Get();
}

} // namespace ItemVInventory
