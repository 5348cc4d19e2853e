#pragma once

#include "engine/resources/Asset.h"
#include "gameplay/weapons/IDescriptable.h"

#include <memory>
#include <string>
#include <vector>

namespace Weapons {

class WeaponSkillEffect;
class WeaponStat;

// A skill of a weapon's stat set. The stat queries read its chance modifiers; the weapon
// description reads its description.
class WeaponSkill : public Engine::Asset, public IDescriptable {
public:
    // A stat entry that takes part in a stat query only when a draw lets it.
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

    using Engine::Asset::Asset;

    std::vector<std::shared_ptr<WeaponSkillEffect>> effects;
    std::vector<ChanceModifier> modifiers;
    // The description is the skill's own text only.
    bool forceEmptyDescription = false;
    std::string TranslationKey = "skill.description.";

    // The chance modifiers that pass one fresh draw each, in list order; every call draws anew.
    std::vector<const ChanceModifier*> Modifiers() const;
    // The descriptions of the effects and then of the chance modifiers, the empty ones left out,
    // joined by ", ", followed by one space and the skill's own text; empty when all of them are.
    std::string GetDescription() const override;
};

} // namespace Weapons
