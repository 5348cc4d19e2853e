#pragma once

#include "engine/object/Component.h"
#include "gameplay/items/IBackpack.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ItemVInventory {

class ItemType;
class ItemsManager;

// The player's inventory: every owned weapon with its level and every weapon shard, held as stacks
// {type, level, id, count}. Stacks go into typed slots (one per configured item type, with a
// capacity of stacks) or into the joker slot, which takes any type. Only the joker slot is kept, as
// one JSON text under "jocker.json", written at most once a frame after changes (at once when
// asked).
class Backpack : public Engine::Component, public IBackpack {
public:
    static constexpr const char* StoreKey = "jocker.json";

    struct BackpackItem {
        std::shared_ptr<ItemType> type;
        int32_t level = 0;
        std::string itemId;
        int32_t count = 1;

        // The same stack: equal type, level and id.
        bool Equals(const BackpackItem& other) const {
            return type == other.type && level == other.level && itemId == other.itemId;
        }
        // Answers a request to take: equal type and id, and equal levels or either one NO_LEVEL.
        bool Matches(const ItemType* itemType, int32_t wantedLevel, const std::string& id) const {
            return type.get() == itemType && itemId == id &&
                   (level == wantedLevel || level == NO_LEVEL || wantedLevel == NO_LEVEL);
        }
    };
    struct BackpackSlot {
        std::shared_ptr<ItemType> slotType;
        // Number of stacks.
        int32_t slotCapacity = 0;
        // Never consulted for typed slots.
        bool isInfinity = false;
    };
    struct JockerSlot {
        int32_t slotCapacity = 0;
        // No limit.
        bool isInfinity = true;
    };

    // Scene data.
    std::vector<BackpackSlot> backpackSlots;
    JockerSlot jockerBackpackSlot;

    // Places one unit of the item of that registry id (the joker slot allowed); false, with an
    // error, for an id the items manager does not hold.
    bool TryPlace(const std::string& itemId, int32_t level);
    bool TryPlace(const std::shared_ptr<ItemType>& itemType, int32_t level, const std::string& itemId,
                  bool useJocker) override;
    // Free stack places for the type: 2147483647 with an unlimited joker slot that counts.
    int32_t GetAvailablePlace(const ItemType* itemType, bool withJockerSlot) const;

    bool TryTakeItem(const ItemType* itemType, int32_t level, const std::string& itemId) override;
    bool TryTakeItem(const BackpackItem& stack) { return TryTakeItem(stack.type.get(), stack.level, stack.itemId); }

    int32_t GetItemsCount() const;
    int32_t GetItemsCount(const ItemType* itemType) const;
    int32_t GetItemsCount(const ItemType* itemType, const std::string& id) const;
    // Over the stacks of that id, any type.
    int32_t GetItemCount(const std::string& id) const;
    // For each typed slot whose type passes the type test, the counts of its stacks that pass the
    // stack test; then the joker stacks that pass both.
    int32_t GetItemsCount(const std::function<bool(const ItemType*)>& typePredicate,
                          const std::function<bool(const BackpackItem&)>& itemPredicate) const;

    bool MeetRequirements(const UpgradeRequirements& requirements) const override;
    bool ConsumeRequirements(const UpgradeRequirements& requirements) override;

    // (id, level) of every joker stack of the type, in list order: the owned weapons.
    std::vector<std::pair<std::string, int32_t>> GetItemsByType(const ItemType* itemType) const;
    int32_t GetLevel(const ItemType* itemType, const std::string& itemId) const override;
    void SetLevel(const ItemType* itemType, const std::string& itemId, int32_t level) override;
    const std::map<const ItemType*, std::vector<BackpackItem>>& GetSlotsInfo() const { return typedSlots; }
    const std::vector<BackpackItem>& GetJockers() const { return jockerSlot; }

    // Writes "jocker.json" and saves the store at once.
    void SaveData() override;

    // Rebuilds the slots and reads the joker slot back from the store.
    void PopulateDictonaries();

protected:
    void Awake() override { PopulateDictonaries(); }
    // Writes the joker slot when something was placed since the last write.
    void Update() override;

private:
    // The item type of the definition on the id's template (or a child of it); none for an id
    // the items manager does not hold.
    std::shared_ptr<ItemType> TypeOf(const std::string& itemId) const;
    ItemsManager* itemsManager() const;
    std::vector<BackpackItem>* TypedSlot(const ItemType* itemType);
    void LoadJockerSlot();
    static void Place(std::vector<BackpackItem>& stacks, const std::shared_ptr<ItemType>& itemType, int32_t level,
                      const std::string& itemId);
    static bool Take(std::vector<BackpackItem>& stacks, const ItemType* itemType, int32_t level,
                     const std::string& itemId);

    std::map<const ItemType*, BackpackSlot> itemType2Slot;
    std::map<const ItemType*, std::vector<BackpackItem>> typedSlots;
    std::vector<BackpackItem> jockerSlot;
    bool isDirty = false;
};

} // namespace ItemVInventory
