#include "gameplay/items/WeaponItemDefinition.h"

#include "gameplay/content/weapons/WeaponStats.h"
#include "gameplay/items/UpgradeStatsChangerSimple.h"

#include <algorithm>

int32_t WeaponItemDefinition::MaxLevel() {
    auto behaviours = GetUpgradeBehaviours();
    return behaviours.empty() ? 0 : behaviours.front()->MaxLevel();
}

bool WeaponItemDefinition::IsUpgradeableByShard(const std::string& shardID) {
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
