#pragma once

#include "core/events/EventContext.h"
#include "core/managers/Manager.h"
#include "engine/object/Type.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace Chests {

class Chest;

// The player's chests: a number of normal slots ("chest.slots") and of free-chest slots
// ("free.chest.slots"), each saved at once on every change. A normal chest is started, opens
// after its hours on the server clock, and only one normal chest opens at a time; each slot may be
// sped up once. Free-chest slots refill themselves with the free chest and open one after another.
// An opened slot, or a chest granted as a reward, joins the opening queue, which shows the
// claim-rewards screen once per chest, one after another, over the main menu. The queue is saved
// too ("chest.queue"), so a chest waiting in it outlives the run.
class ChestManager : public Common::Managers::Manager {
public:
    struct ChestSlot {
        // The registry id of the chest (the hash of its registry name).
        int32_t chestHash = 0;
        bool isFree = false;
        // The one speed-up has been used.
        bool wasSpeeded = false;
        bool isOpening = false;
        // Server-clock seconds since 1970 at which the chest is ready; 0 until it starts opening.
        double openingDate = 0;
        // The lowest index no other slot of its list used when it was added; the chests tab places
        // the slot's view by it.
        int32_t index = 0;

        // The registered chest of the id; none when it is no longer registered.
        std::shared_ptr<Chests::Chest> chest() const;
    };
    using ChestSlots = std::vector<std::shared_ptr<ChestSlot>>;

    static constexpr const char* slotsKey = "chest.slots";
    static constexpr const char* freeSlotsKey = "free.chest.slots";
    static constexpr const char* queueKey = "chest.queue";

    // Scene data: the chest that fills the free slots, and the screen (the main menu) over which
    // the queue shows its chests (any screen when none is set).
    std::shared_ptr<Chests::Chest> freeChest;
    const Engine::Type* queueResumeState = nullptr;

    // True while the opening queue is worked off.
    bool MultipleChestOpening = false;

    int32_t SlotsCount() const;
    int32_t FreeSlotsCount() const;
    const ChestSlots& NormalChestSlots() const { return chestSlots; }
    const ChestSlots& FreeChestSlots() const { return freeChestSlots; }
    // The chests waiting in the opening queue, the next one first.
    std::vector<std::shared_ptr<Chests::Chest>> ChestsToOpen() const;

    // Fewer normal slots are occupied than SlotsCount.
    bool CanAddChest() const;
    // Adds the chest to a new normal slot when CanAddChest or forced; answers CanAddChest as it
    // was before.
    bool TryAddChest(const std::shared_ptr<Chests::Chest>& chest, bool force);
    std::shared_ptr<ChestSlot> AddChestToSlot(const std::shared_ptr<Chests::Chest>& chest, ChestSlots& slots);
    // No normal slot is opening (free slots do not count).
    bool CanStartOpeningChest() const;
    // Starts the opening when CanStartOpeningChest or forced, otherwise says why in a toast;
    // answers CanStartOpeningChest.
    bool TryStartOpeningChest(ChestSlot& slot, bool force);
    void StartOpeningChest(ChestSlot& slot, double timeOffset);
    bool CanOpenChestSlot(const ChestSlot& slot) const;
    // Opens the slot when it is ready or forced; answers whether it was ready.
    bool TryOpenChestSlot(ChestSlot& slot, bool force);
    // Queues the slot's chest and removes the slot (a free slot is refilled).
    void OpenChestSlot(ChestSlot& slot);
    // Queues the chest for the claim-rewards screen.
    void OpenChest(const std::shared_ptr<Chests::Chest>& chest);
    bool CanSpeedUpChestSlot(const ChestSlot& slot) const { return !slot.wasSpeeded; }
    // Speeds the slot up unless it was already (then a toast says so) and not forced; answers
    // whether it had not been sped up before.
    bool TrySpeedUpChestSlot(ChestSlot& slot, bool force);
    void SpeedUpChestSlot(ChestSlot& slot);
    // The context's random-chest table drawn once: the first chest whose running sum of chances
    // reaches a uniform draw in [0, 1]; none when the table gives none.
    std::shared_ptr<Chests::Chest> GetRandomChest(const std::string& context) const;

    // Saves both lists (the ChestsChangedEvent listener).
    void OnChestsChanged(const UEM::EventContext& context);
    // The JSON text a slot list is stored as.
    static std::string SlotsToJson(const ChestSlots& slots);

protected:
    // Listens for chest changes, loads both lists and the queue, refills the free slots.
    void Init() override;
    void OnDestroy() override;

private:
    void Save();
    void SaveQueue();
    ChestSlots Load(const std::string& key);
    void LoadQueue();
    void RefillFreeSlots();
    void RaiseChanged();
    void StartQueue();
    Engine::Routine OpenChestsRoutine();

    ChestSlots chestSlots;
    ChestSlots freeChestSlots;
    std::deque<std::shared_ptr<Chests::Chest>> chestsToOpen;
    Engine::RoutineHandle openingRoutine;
};

} // namespace Chests
