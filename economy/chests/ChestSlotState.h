#pragma once

#include "engine/resources/Asset.h"

namespace Chests {

class ChestManager;
class ChestSlotRepresentation;

// One display state of a chest slot's view (empty, chest present, opening, free chest opening,
// ready): a data asset that says whether it applies to the view's slot and what it shows and
// does while it is the view's state.
class ChestSlotState : public Engine::Asset {
public:
    using Engine::Asset::Asset;

    virtual void StartChestState(ChestSlotRepresentation& view) = 0;
    virtual void EndChestState(ChestSlotRepresentation& view) = 0;
    virtual void UpdateChestState(ChestSlotRepresentation& view) = 0;
    virtual bool InThisState(const ChestSlotRepresentation& view) const = 0;

    // The chest service.
    static ChestManager* chestManager();
};

} // namespace Chests
