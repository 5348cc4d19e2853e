#pragma once

#include "gameplay/items/UpgradeRequirements.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ItemVInventory {

class ItemType;

// The player's inventory as the items see it: what an upgrade needs and takes, the stored level of
// an owned item, placing and taking single units. The backpack of the economy implements it; the
// item definitions, the equipment and the player-info service reach the backpack only through it.
class IBackpack {
public:
    // The level that matches any level when taking.
    static constexpr int32_t NO_LEVEL = -1;

    virtual ~IBackpack() = default;

    // Every requirement except "soft" is owned in the needed count.
    virtual bool MeetRequirements(const UpgradeRequirements& requirements) const = 0;
    // Takes every requirement except "soft", unit by unit; false at the first unit missing (what
    // was taken stays taken).
    virtual bool ConsumeRequirements(const UpgradeRequirements& requirements) = 0;
    // The level of the owned item, -1 when it is not owned.
    virtual int32_t GetLevel(const ItemType* itemType, const std::string& itemId) const = 0;
    virtual void SetLevel(const ItemType* itemType, const std::string& itemId, int32_t level) = 0;
    // Places one unit; false when there is no room for it.
    virtual bool TryPlace(const std::shared_ptr<ItemType>& itemType, int32_t level, const std::string& itemId,
                          bool useJocker) = 0;
    // Takes one unit (level NO_LEVEL: any level); false when none matches.
    virtual bool TryTakeItem(const ItemType* itemType, int32_t level, const std::string& itemId) = 0;
    // Writes the stored form at once.
    virtual void SaveData() = 0;
};

} // namespace ItemVInventory
