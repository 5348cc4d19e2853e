#pragma once

#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"
#include "gameplay/items/UpgradeRequirements.h"

#include <cstdint>

namespace ItemVInventory {

class ItemDefinition;

// What raising an item's level costs and changes; placed on the item's upgrade holder.
class AbstractUpgradeBehaviour : public Engine::Component {
public:
    virtual bool CanUpgrade(int32_t level) = 0;
    // The cost of going from `level` to the next one.
    virtual ItemVInventory::UpgradeRequirements UpgradeRequirements(int32_t level,
                                                                    const ItemDefinition& item) = 0;
    virtual void OnUpgrade(int32_t level) = 0;
    // Makes the per-level data (such as the weapon's stats) match `level`.
    virtual void SetUpgrade(int32_t level) = 0;
    // The highest level, -1 for none.
    virtual int32_t MaxLevel() = 0;

    // The first item definition on this object or its ancestors (inactive ones included), found
    // on first use and remembered; nullptr when there is none.
    ItemDefinition* itemDefinition();

private:
    Engine::Ref<ItemDefinition> itemDefinition_;
};

} // namespace ItemVInventory
