#pragma once

#include "gameplay/items/AbstractEquipmentBehaviour.h"

#include <cstdint>
#include <memory>

namespace Gameplay {
class PlayerStats;
}

namespace ItemVInventory {

// An equipped item adds one modifier to a player stat per level it has reached, 0 to its level:
// the settings' bonus of the item at that level ("items.upgrade.level." + id + "." + level, else
// "items.upgrade.over." + id, else 1), priority 2, added to the running value.
class EquipStatsChanger : public AbstractEquipmentBehaviour {
public:
    static constexpr int32_t ModifierPriority = 2;

    std::shared_ptr<Gameplay::PlayerStats> statsToChange;

    bool CanEquip() override { return true; }
    // Nothing for a negative level.
    void Equip(int32_t level) override;
    // Removes the modifiers of the levels 0 to `level`.
    void Unequip(int32_t level) override;
    // Adds the modifiers of the levels oldLevel + 1 to newLevel.
    void OnLevelChanged(int32_t newLevel, int32_t oldLevel) override;
    // The bonuses of the levels 0 to `level` summed; 0 for a negative level.
    float GetCurrentValue(int32_t level);

private:
    float BonusOfLevel(int32_t level);
    void AddLevels(int32_t from, int32_t to);
};

} // namespace ItemVInventory
