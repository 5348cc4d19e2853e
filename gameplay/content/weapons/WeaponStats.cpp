/*
 * Computes a weapon's figures by passing a start value through its stat entries, and keeps the
 * temporary entries added to it. The numeric stat queries share Fold and differ in the start
 * value, the stat operation and whether temporary entries and skills count. The descriptions and
 * the soft multiplier walk the lists directly instead.
 */
#include "gameplay/content/weapons/WeaponStats.h"

#include "gameplay/content/weapons/ChanceModifier.h"
#include "gameplay/content/weapons/DescriptionText.h"
#include "gameplay/content/weapons/IWeaponSkill.h"
#include "gameplay/content/weapons/WeaponStat.h"

#include <algorithm>
#include <optional>

namespace Weapons {

std::string WeaponStats::Modifier::GetDescription() const {
    std::string text = _Stat ? _Stat->GetDescription() : "";
    if (text.empty()) {
        return text;
    }
    // The amount is shown as it stands, so 0.25 reads 25; ChanceModifier shows the distance from 1
    // instead.
    return DescriptionText::Replace(std::move(text), "{X}", DescriptionText::WholeNumber(_Amount * 100));
}

void WeaponStats::AddModifier(std::shared_ptr<Modifier> modifier) {
    temporaryModifiers.push_back(std::move(modifier));
}

void WeaponStats::RemoveModifier(const std::shared_ptr<Modifier>& modifier) {
    // Shared pointers compare by address, so another entry with the same stat and amount stays. An
    // entry added twice must be removed twice.
    auto found = std::ranges::find(temporaryModifiers, modifier);
    if (found != temporaryModifiers.end()) {
        temporaryModifiers.erase(found);
    }
}

void WeaponStats::RemoveModifiers(const std::vector<std::shared_ptr<Modifier>>& modifiers) {
    for (const auto& modifier : modifiers) {
        RemoveModifier(modifier);
    }
}

// `operation` (stat, running value, amount) → next value. An entry without a stat leaves the
// value as it is.
template <class Operation>
float WeaponStats::Fold(float start, bool inPlay, const Operation& operation) const {
    float value = start;
    // Each result feeds the next step, so list order matters: from 0, adding 10 and then
    // multiplying by 2 gives 20, while the reverse gives 10.
    auto apply = [&](const std::shared_ptr<WeaponStat>& stat, float amount) {
        if (stat) {
            value = operation(*stat, value, amount);
        }
    };
    for (const auto& modifier : _Modifiers) {
        if (modifier) {
            apply(modifier->Stat(), modifier->Amount());
        }
    }
    // Flat queries leave before any skill is asked, so they use up no random draws.
    if (!inPlay) {
        return value;
    }
    for (const auto& modifier : temporaryModifiers) {
        if (modifier) {
            apply(modifier->Stat(), modifier->Amount());
        }
    }
    for (const auto& skill : _Skills) {
        if (!skill) {
            continue;
        }
        // The skill has already made the draws, so testing WillApply here would apply the chance
        // twice. The pointers are used without a null check, so a skill must not return an empty
        // one.
        for (const ChanceModifier* modifier : skill->Modifiers()) {
            apply(modifier->Stat(), modifier->Amount());
        }
    }
    return value;
}

namespace {
auto DamageAgainst(const Crystals::CrystalType* crystalType) {
    // The crystal type is captured by value because the lambda outlives this function's parameter.
    return [crystalType](const WeaponStat& stat, float value, float amount) {
        return stat.GetDamage(value, crystalType, amount);
    };
}
float AttackSpeedStep(const WeaponStat& stat, float value, float amount) {
    return stat.GetAttackSpeed(value, amount);
}
} // namespace

float WeaponStats::GetFlatDamage(const Crystals::CrystalType* crystalType) const {
    return Fold(0, false, DamageAgainst(crystalType));
}

float WeaponStats::GetDamage(const Crystals::CrystalType* crystalType) const {
    // From 0, a multiplying entry has no effect unless an earlier entry has added damage.
    return Fold(0, true, DamageAgainst(crystalType));
}

float WeaponStats::GetGemTypePropability(float baseChance, const Crystals::CrystalType* crystalType,
                                         const Crystals::GemType* gemType) const {
    // Capturing by reference is enough here, since Fold finishes with the lambda before it
    // returns.
    return Fold(baseChance, true, [&](const WeaponStat& stat, float value, float amount) {
        return stat.GetGemTypePropability(value, crystalType, gemType, amount);
    });
}

float WeaponStats::GetGemValue(float baseValue, const Crystals::CrystalType* crystalType,
                               const Crystals::GemType* gemType) const {
    return Fold(baseValue, true, [&](const WeaponStat& stat, float value, float amount) {
        return stat.GetGemValue(value, crystalType, gemType, amount);
    });
}

float WeaponStats::GetFlatAttackSpeed() const {
    return Fold(0, false, AttackSpeedStep);
}

float WeaponStats::GetAttackSpeed() const {
    return Fold(0, true, AttackSpeedStep);
}

float WeaponStats::GetSoftMultiplier() const {
    for (const auto& skill : _Skills) {
        // The test is for presence, not size: a multiplier of 0 also ends the search and is
        // returned.
        if (std::optional<float> multiplier = skill ? skill->SoftCurrencyMultiplier() : std::nullopt) {
            return *multiplier;
        }
    }
    return 1;
}

std::string WeaponStats::GetDescription() const {
    std::string text;
    // Temporary entries are left out, so adding one does not change the text.
    for (const auto& modifier : _Modifiers) {
        if (modifier) {
            text += modifier->GetDescription();
        }
    }
    for (const auto& skill : _Skills) {
        if (skill) {
            text += skill->GetDescription();
        }
    }
    return text;
}

} // namespace Weapons
