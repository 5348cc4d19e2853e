#pragma once

#include "gameplay/content/weapons/IDescriptable.h"

#include <memory>
#include <string>

namespace Weapons {

class WeaponStat;

// A stat entry of a skill that takes part in a stat query only when a draw lets it (the skill's
// `WeaponSkill::ChanceModifier`).
class ChanceModifier : public IDescriptable {
public:
    ChanceModifier() = default;
    ChanceModifier(std::shared_ptr<WeaponStat> stat, float amount, float chance)
        : stat(std::move(stat)), amount(amount), chance(chance) {}

    std::shared_ptr<WeaponStat> stat;
    float amount = 0;
    // Probability from 0 to 1 that the entry applies to one query.
    float chance = 0;

    const std::shared_ptr<WeaponStat>& Stat() const { return stat; }
    float Amount() const { return amount; }
    // One uniform draw from 0 to 1, both ends included: applies when it is at most `chance`.
    bool WillApply() const;
    // The stat's text with "{X}" replaced by |1 − amount| × 100; below 100 % certainty it is
    // preceded by the "stat.chance" text with "{Y}" replaced by chance × 100, and one space.
    // Empty when the stat has no text.
    std::string GetDescription() const override;
};

} // namespace Weapons
