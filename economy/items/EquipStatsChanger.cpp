/*
 * Turns item levels into additive modifiers on statsToChange. Equip adds those from level 0 up,
 * OnLevelChanged adds just the newly reached ones, and Unequip rebuilds each from BonusOfLevel to
 * remove it, so the bonuses must not change in between.
 */
#include "economy/items/EquipStatsChanger.h"

#include "core/model/AbstractModelManager.h"
#include "economy/items/ItemsUpgradeStatsModule.h"
#include "gameplay/items/ItemDefinition.h"
#include "gameplay/weapons/PlayerStats.h"

namespace ItemVInventory {

float EquipStatsChanger::BonusOfLevel(int32_t level) {
    const auto* model = Common::Managers::Manager::Get<Common::Managers::AbstractModelManager>();
    const auto* module = model ? model->FindModule<Common::Managers::ItemsUpgradeStatsModule>() : nullptr;
    ItemDefinition* item = itemDefinition();
    // Without settings or an item the bonus is 1, so each level still adds 1.
    return module && item ? module->GetUpgradeStats(item->id, level, 1) : 1;
}

void EquipStatsChanger::AddLevels(int32_t from, int32_t to) {
    if (!statsToChange) {
        return;
    }
    for (int32_t level = from; level <= to; ++level) {
        statsToChange->Add(std::make_shared<Gameplay::PlayerStats::Modifier>(
            BonusOfLevel(level), ModifierPriority, [](float value, float running) { return running + value; }));
    }
}

void EquipStatsChanger::Equip(int32_t level) {
    AddLevels(0, level);
}

void EquipStatsChanger::Unequip(int32_t level) {
    if (!statsToChange) {
        return;
    }
    for (int32_t each = 0; each <= level; ++each) {
        statsToChange->Remove(Gameplay::PlayerStats::Modifier(BonusOfLevel(each), ModifierPriority, {}));
    }
}

void EquipStatsChanger::OnLevelChanged(int32_t newLevel, int32_t oldLevel) {
    // Going from level 2 to 4 adds levels 3 and 4; a drop in level adds nothing.
    AddLevels(oldLevel + 1, newLevel);
}

float EquipStatsChanger::GetCurrentValue(int32_t level) {
    float sum = 0;
    // Level 2 sums three bonuses, those of levels 0, 1 and 2.
    for (int32_t each = 0; each <= level; ++each) {
        sum += BonusOfLevel(each);
    }
    return sum;
}

} // namespace ItemVInventory
