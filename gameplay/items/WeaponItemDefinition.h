#pragma once

#include "gameplay/items/ItemDefinition.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Weapons {
class WeaponData;
class WeaponStats;
} // namespace Weapons

// The item definition of a weapon: the inventory side of its WeaponData. Its first upgrade
// behaviour is the weapon's UpgradeStatsChangerSimple, whose per-level stat sets the figures below
// read.
class WeaponItemDefinition : public ItemVInventory::ItemDefinition {
public:
    std::shared_ptr<Weapons::WeaponData> _WeaponData;

    const std::shared_ptr<Weapons::WeaponData>& WeaponData() const { return _WeaponData; }

    // MaxLevel of the first upgrade behaviour; 0 without one.
    int32_t MaxLevel();
    // Some upgrade behaviour asks for that id at level 0.
    bool IsUpgradeableByShard(const std::string& shardID);
    // The flat damage (no crystal type), flat attack speed and description of the stat set of
    // desiredLevel (-1: the current level; levels outside the list are clamped into it). 0 and
    // empty when the first upgrade behaviour holds no stat sets.
    float GetStrength(int32_t desiredLevel = -1);
    float GetAttackSpeed(int32_t desiredLevel = -1);
    std::string GetDescription(int32_t desiredLevel = -1);

    // Comparisons for sorting weapon lists by their rarity's value (negative: a goes first):
    // owned weapons the highest rarity first, locked ones the lowest first. A weapon no rarity
    // lists counts as below every rarity; without the rarity service all compare equal.
    static int32_t SortOwned(const WeaponItemDefinition& a, const WeaponItemDefinition& b);
    static int32_t SortUnOwned(const WeaponItemDefinition& a, const WeaponItemDefinition& b);

private:
    std::shared_ptr<Weapons::WeaponStats> StatsOnLevel(int32_t desiredLevel);
};
