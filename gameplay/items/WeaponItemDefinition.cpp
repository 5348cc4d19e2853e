/*
 * Answers questions about a weapon's rarity order, shard use and per-level figures. The figures go
 * through StatsOnLevel, which reads the first upgrade behaviour, so the order of components on the
 * upgrade holder matters. Rarity is looked up by the weapon's id on each comparison.
 */
#include "gameplay/items/WeaponItemDefinition.h"

#include "core/managers/Manager.h"
#include "gameplay/content/weapons/WeaponStats.h"
#include "gameplay/items/IWeaponRarities.h"
#include "gameplay/items/UpgradeStatsChangerSimple.h"

#include <algorithm>
#include <limits>

namespace {

int64_t RarityOf(const WeaponItemDefinition& weapon) {
    const auto* rarities = Common::Managers::Manager::Get<ItemVInventory::IWeaponRarities>();
    const std::optional<int32_t> value = rarities ? rarities->RarityValue(weapon.id) : std::nullopt;
    // One below the smallest 32-bit value, which no listed rarity can equal; this is why rarities
    // are carried in 64 bits.
    return value ? *value : int64_t{std::numeric_limits<int32_t>::min()} - 1;
}

int32_t Compare(int64_t a, int64_t b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

} // namespace

int32_t WeaponItemDefinition::SortOwned(const WeaponItemDefinition& a, const WeaponItemDefinition& b) {
    // The arguments are swapped to sort downwards: rarity 3 for a against 1 for b compares 1 with
    // 3, gives -1 and puts a first.
    return Compare(RarityOf(b), RarityOf(a));
}

int32_t WeaponItemDefinition::SortUnOwned(const WeaponItemDefinition& a, const WeaponItemDefinition& b) {
    return Compare(RarityOf(a), RarityOf(b));
}

int32_t WeaponItemDefinition::MaxLevel() {
    auto behaviours = GetUpgradeBehaviours();
    return behaviours.empty() ? 0 : behaviours.front()->MaxLevel();
}

bool WeaponItemDefinition::IsUpgradeableByShard(const std::string& shardID) {
    // Level 0 is passed explicitly, so the answer does not depend on how far the weapon has been
    // raised.
    for (const auto& requirements : GetUpgradeRequirements(0)) {
        if (std::find(requirements.ItemsIds.begin(), requirements.ItemsIds.end(), shardID) !=
            requirements.ItemsIds.end()) {
            return true;
        }
    }
    return false;
}

std::shared_ptr<Weapons::WeaponStats> WeaponItemDefinition::StatsOnLevel(int32_t desiredLevel) {
    auto behaviours = GetUpgradeBehaviours();
    auto* stats = behaviours.empty() ? nullptr
                                     : dynamic_cast<ItemVInventory::UpgradeStatsChangerSimple*>(behaviours.front());
    // Just -1 selects the current level; other negative values go on to the lookup and are clamped
    // to level 0. A first behaviour of another type fails the cast and yields no stats.
    return stats ? stats->GetStatOnLevel(desiredLevel == -1 ? level : desiredLevel) : nullptr;
}

float WeaponItemDefinition::GetStrength(int32_t desiredLevel) {
    auto stats = StatsOnLevel(desiredLevel);
    return stats ? stats->GetFlatDamage(nullptr) : 0;
}

float WeaponItemDefinition::GetAttackSpeed(int32_t desiredLevel) {
    auto stats = StatsOnLevel(desiredLevel);
    return stats ? stats->GetFlatAttackSpeed() : 0;
}

std::string WeaponItemDefinition::GetDescription(int32_t desiredLevel) {
    auto stats = StatsOnLevel(desiredLevel);
    return stats ? stats->GetDescription() : std::string();
}
