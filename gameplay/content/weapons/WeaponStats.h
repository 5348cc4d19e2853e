#pragma once

#include "engine/resources/Asset.h"
#include "gameplay/content/weapons/IDescriptable.h"

#include <memory>
#include <string>
#include <vector>

namespace Crystals {
class CrystalType;
class GemType;
} // namespace Crystals

namespace Weapons {

class IWeaponSkill;
class WeaponStat;

// The stat set of a weapon. Every figure is folded on demand over a start value: the permanent
// entries, then the temporary entries that active skill effects add, then the chance modifiers of
// each skill that pass a fresh draw, all in list order, with no rounding or clamping. Nothing is
// cached, so two queries may differ by their draws.
class WeaponStats : public Engine::Asset, public IDescriptable {
public:
    // One entry of a stat set: a stat kind with its amount. Entries are told apart by identity.
    class Modifier : public IDescriptable {
    public:
        Modifier() = default;
        Modifier(std::shared_ptr<WeaponStat> stat, float amount) : _Stat(std::move(stat)), _Amount(amount) {}

        std::shared_ptr<WeaponStat> _Stat;
        float _Amount = 0;

        const std::shared_ptr<WeaponStat>& Stat() const { return _Stat; }
        float Amount() const { return _Amount; }
        // The stat's text with "{X}" replaced by Amount × 100; empty when the stat has no text.
        std::string GetDescription() const override;
    };

    using Engine::Asset::Asset;

    std::vector<std::shared_ptr<Modifier>> _Modifiers;
    std::vector<std::shared_ptr<IWeaponSkill>> _Skills;

    const std::vector<std::shared_ptr<IWeaponSkill>>& Skills() const { return _Skills; }

    // Appends a temporary entry.
    void AddModifier(std::shared_ptr<Modifier> modifier);
    // Removes the first occurrence of that very entry from the temporary entries, if any.
    void RemoveModifier(const std::shared_ptr<Modifier>& modifier);
    // RemoveModifier for each listed entry, one occurrence per listing.
    void RemoveModifiers(const std::vector<std::shared_ptr<Modifier>>& modifiers);
    const std::vector<std::shared_ptr<Modifier>>& TemporaryModifiers() const { return temporaryModifiers; }

    // Damage of the permanent entries only, from 0.
    float GetFlatDamage(const Crystals::CrystalType* crystalType) const;
    // Damage of one hit, from 0.
    float GetDamage(const Crystals::CrystalType* crystalType) const;
    float GetGemTypePropability(float baseChance, const Crystals::CrystalType* crystalType,
                                const Crystals::GemType* gemType) const;
    float GetGemValue(float baseValue, const Crystals::CrystalType* crystalType,
                      const Crystals::GemType* gemType) const;
    // Attack speed of the permanent entries only, from 0.
    float GetFlatAttackSpeed() const;
    // Attack speed in play, from 0.
    float GetAttackSpeed() const;
    // The multiplier of the first skill that carries one (the soft-multiplier skill), 1 without one.
    float GetSoftMultiplier() const;
    // The descriptions of the permanent entries, then of the skills, with no separator.
    std::string GetDescription() const override;

private:
    template <class Operation> float Fold(float start, bool inPlay, const Operation& operation) const;

    std::vector<std::shared_ptr<Modifier>> temporaryModifiers;
};

} // namespace Weapons
