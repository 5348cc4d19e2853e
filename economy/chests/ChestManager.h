#pragma once

#include "core/managers/Manager.h"

namespace Chests {

// The chest service: the player's normal chest slots. In this form it answers whether a chest
// can still be added; no slot holds a chest yet, so that is while the settings give any normal
// slot ("chest.max.slots", 4 by default).
class ChestManager : public Common::Managers::Manager {
public:
    // Fewer normal slots are occupied than the settings give.
    bool CanAddChest() const;
    // The normal slots holding a chest.
    int OccupiedSlots() const { return 0; }

protected:
    void Init() override {}
};

} // namespace Chests
