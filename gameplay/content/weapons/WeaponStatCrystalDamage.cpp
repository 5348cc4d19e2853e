/*
 * Applies a damage bonus against listed crystal types and names those types in the stat's text.
 */
#include "gameplay/content/weapons/WeaponStatCrystalDamage.h"

#include "gameplay/content/CrystalType.h"
#include "gameplay/content/weapons/DescriptionText.h"

#include <algorithm>

namespace Weapons {

float WeaponStatCrystalDamage::GetDamage(float baseDamage, const Crystals::CrystalType* crystalType,
                                         float amount) const {
    // Types match by address. The null check comes first so that an absent type cannot match an
    // empty entry of the list.
    const bool listed = crystalType && std::ranges::any_of(AffectedTypes, [crystalType](const auto& type) {
                            return type.get() == crystalType;
                        });
    // Only the damage folded so far is scaled: with an amount of 0.5, a running 10 becomes 15.
    return listed ? baseDamage * (1 + amount) : baseDamage;
}

std::string WeaponStatCrystalDamage::GetDescription() const {
    std::string text = WeaponStat::GetDescription();
    if (text.empty()) {
        return text;
    }
    return DescriptionText::Replace(std::move(text), "{C}", DescriptionText::JoinDescriptions(AffectedTypes));
}

} // namespace Weapons
