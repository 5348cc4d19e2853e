/*
 * Turns a level number into a weapon's stat set and upgrade cost by clamped lookup in two
 * per-level lists. OnUpgrade and SetUpgrade share one path, which hands the looked-up stat set to
 * the weapon's data. The length of the stat list alone sets the highest level.
 */
#include "gameplay/items/UpgradeStatsChangerSimple.h"

#include "gameplay/content/weapons/WeaponData.h"
#include "gameplay/items/WeaponItemDefinition.h"

#include <algorithm>
#include <utility>

namespace ItemVInventory {

namespace {

// With 5 entries, level 7 gives index 4 and level -2 gives index 0. The empty case must return
// first, because clamp needs its upper bound not to lie below the lower one.
template <class List> const typename List::value_type* Clamped(const List& list, int32_t level) {
    if (list.empty()) {
        return nullptr;
    }
    return &list[static_cast<size_t>(std::clamp<int32_t>(level, 0, static_cast<int32_t>(list.size()) - 1))];
}

} // namespace

bool UpgradeStatsChangerSimple::CanUpgrade(int32_t level) {
    return level < MaxLevel();
}

// Past the end of the list the last cost is repeated, so a returned cost does not prove that a
// further level exists; CanUpgrade decides that.
ItemVInventory::UpgradeRequirements UpgradeStatsChangerSimple::UpgradeRequirements(int32_t level,
                                                                                   const ItemDefinition&) {
    const auto* entry = Clamped(UpgradeRequirementsOnLevel, level);
    return entry ? *entry : ItemVInventory::UpgradeRequirements{};
}

void UpgradeStatsChangerSimple::OnUpgrade(int32_t level) {
    SetUpgrade(level);
}

void UpgradeStatsChangerSimple::SetUpgrade(int32_t level) {
    auto* weapon = dynamic_cast<WeaponItemDefinition*>(itemDefinition());
    auto stats = GetStatOnLevel(level);
    // An item that is not a weapon, a weapon without data or a missing stat set leaves everything
    // as it was.
    if (weapon && weapon->WeaponData() && stats) {
        weapon->WeaponData()->SetStats(std::move(stats));
    }
}

int32_t UpgradeStatsChangerSimple::MaxLevel() {
    // Five stat sets give 4. An empty list gives -1, so CanUpgrade refuses level 0 too.
    return static_cast<int32_t>(StatsOnLevel.size()) - 1;
}

std::shared_ptr<Weapons::WeaponStats> UpgradeStatsChangerSimple::GetStatOnLevel(int32_t level) const {
    const auto* entry = Clamped(StatsOnLevel, level);
    return entry ? *entry : nullptr;
}

} // namespace ItemVInventory
