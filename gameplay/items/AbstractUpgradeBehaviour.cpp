/*
 * Looks up the item definition for upgrade behaviours, searching the ancestors only while none is
 * cached; a failed search is repeated next time.
 */
#include "gameplay/items/AbstractUpgradeBehaviour.h"

#include "engine/object/GameObject.h"
#include "gameplay/items/ItemDefinition.h"

namespace ItemVInventory {

ItemDefinition* AbstractUpgradeBehaviour::itemDefinition() {
    if (!itemDefinition_.Get()) {
        itemDefinition_ = gameObject()->GetComponentInParent<ItemDefinition>(true);
    }
    return itemDefinition_.Get();
}

} // namespace ItemVInventory
