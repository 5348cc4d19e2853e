/*
 * Supplies the neutral operations of a stat kind: each hands the running value back and ignores
 * the amount, so a fold passes unchanged through kinds that do not override the queried operation.
 */
#include "gameplay/content/weapons/WeaponStat.h"

#include "gameplay/content/weapons/DescriptionText.h"

namespace Weapons {

float WeaponStat::GetDamage(float baseDamage, const Crystals::CrystalType*, float) const {
    return baseDamage;
}

float WeaponStat::GetGemTypePropability(float baseValue, const Crystals::CrystalType*,
                                        const Crystals::GemType*, float) const {
    return baseValue;
}

float WeaponStat::GetGemValue(float baseValue, const Crystals::CrystalType*, const Crystals::GemType*,
                              float) const {
    return baseValue;
}

float WeaponStat::GetAttackSpeed(float baseValue, float) const {
    return baseValue;
}

std::string WeaponStat::GetDescription() const {
    // Callers test this text for emptiness before they fill in their placeholders.
    return DescriptionText::Translate(TranslationKey, "");
}

} // namespace Weapons
