#pragma once

#include "economy/chests/ChestSlotState.h"

namespace Chests {

// No chest in the slot: the empty graphics show.
class ChestSlotEmptyState : public ChestSlotState {
public:
    using ChestSlotState::ChestSlotState;
    void StartChestState(ChestSlotRepresentation& view) override;
    void EndChestState(ChestSlotRepresentation& view) override;
    void UpdateChestState(ChestSlotRepresentation&) override {}
    bool InThisState(const ChestSlotRepresentation& view) const override;
};

// A chest that has not started opening: the button starts it (one normal chest at a time).
class ChestSlotChestPresentState : public ChestSlotState {
public:
    using ChestSlotState::ChestSlotState;
    void StartChestState(ChestSlotRepresentation& view) override;
    void EndChestState(ChestSlotRepresentation&) override {}
    void UpdateChestState(ChestSlotRepresentation&) override {}
    bool InThisState(const ChestSlotRepresentation& view) const override;
};

// A normal chest opening: the countdown runs and the button offers one speed-up for an ad.
class ChestSlotChestOpeningState : public ChestSlotState {
public:
    using ChestSlotState::ChestSlotState;
    void StartChestState(ChestSlotRepresentation& view) override;
    void EndChestState(ChestSlotRepresentation& view) override;
    void UpdateChestState(ChestSlotRepresentation& view) override;
    bool InThisState(const ChestSlotRepresentation& view) const override;

    // The speed-up offer: a toast when the slot was sped up already, otherwise the universal popup
    // whose confirm button plays a rewarded ad; a watched ad speeds the slot up and closes it.
    static void OfferSpeedUp(ChestSlotRepresentation& view);
};

// A free chest opening (listed before the normal opening state, which it also satisfies): the
// countdown runs and the button speeds it up once, at once.
class ChestSlotFreeChestOpeningState : public ChestSlotState {
public:
    using ChestSlotState::ChestSlotState;
    void StartChestState(ChestSlotRepresentation& view) override;
    void EndChestState(ChestSlotRepresentation& view) override;
    void UpdateChestState(ChestSlotRepresentation& view) override;
    bool InThisState(const ChestSlotRepresentation& view) const override;
};

// A chest whose time has come: the glow and the ready colours show and the button opens it.
class ChestSlotChestReadyState : public ChestSlotState {
public:
    using ChestSlotState::ChestSlotState;
    void StartChestState(ChestSlotRepresentation& view) override;
    void EndChestState(ChestSlotRepresentation& view) override;
    void UpdateChestState(ChestSlotRepresentation&) override {}
    bool InThisState(const ChestSlotRepresentation& view) const override;
};

} // namespace Chests
