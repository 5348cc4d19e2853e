#pragma once

#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"

#include <cstdint>

namespace ItemVInventory {

class ItemDefinition;

// What an item does while it is equipped; placed on the item's equipment holder or below it.
class AbstractEquipmentBehaviour : public Engine::Component {
public:
    virtual bool CanEquip() = 0;
    virtual void Equip(int32_t level) = 0;
    virtual void Unequip(int32_t level);
    virtual void OnLevelChanged(int32_t newLevel, int32_t oldLevel) = 0;

    // The first item definition on this object or its ancestors (inactive ones included), found
    // on first use and remembered; nullptr when there is none.
    ItemDefinition* itemDefinition();

private:
    Engine::Ref<ItemDefinition> itemDefinition_;
};

} // namespace ItemVInventory
