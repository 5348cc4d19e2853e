#pragma once

#include "gameplay/items/AbstractUpgradeBehaviour.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Weapons {
class WeaponStats;
}

namespace ItemVInventory {

// The upgrade behaviour of a weapon: one stat set and one cost per level. Setting or reaching a
// level puts that level's stat set on the weapon's WeaponData, which the combat systems read.
// Levels outside the lists are clamped into them.
class UpgradeStatsChangerSimple : public AbstractUpgradeBehaviour {
public:
    // Entry i: the weapon's stat set at level i.
    std::vector<std::shared_ptr<Weapons::WeaponStats>> StatsOnLevel;
    // Entry i: the cost of going from level i to i + 1.
    std::vector<ItemVInventory::UpgradeRequirements> UpgradeRequirementsOnLevel;

    // A stat set exists above the level: the level lies below MaxLevel.
    bool CanUpgrade(int32_t level) override;
    // The entry of the clamped level; an empty record when the list is empty.
    ItemVInventory::UpgradeRequirements UpgradeRequirements(int32_t level, const ItemDefinition& item) override;
    void OnUpgrade(int32_t level) override;
    void SetUpgrade(int32_t level) override;
    int32_t MaxLevel() override;

    // The stat set of the clamped level; nullptr when there is none.
    std::shared_ptr<Weapons::WeaponStats> GetStatOnLevel(int32_t level) const;
};

} // namespace ItemVInventory
