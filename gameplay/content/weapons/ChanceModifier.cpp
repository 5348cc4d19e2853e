/*
 * Decides by a draw whether a chance entry takes part in a query, and builds its text by filling
 * in the stat's part before putting the chance in front.
 */
#include "gameplay/content/weapons/ChanceModifier.h"

#include "engine/random/Random.h"
#include "gameplay/content/weapons/DescriptionText.h"
#include "gameplay/content/weapons/WeaponStat.h"

#include <cmath>

namespace Weapons {

bool ChanceModifier::WillApply() const {
    // Because the draw can be exactly 0, a chance of 0 can still apply.
    return Engine::Random::value() <= chance;
}

std::string ChanceModifier::GetDescription() const {
    // The distance from 1 is shown, so amounts of 1.25 and 0.75 both read 25.
    const std::string statText = DescriptionText::Replace(
        stat ? stat->GetDescription() : "", "{X}", DescriptionText::WholeNumber(std::fabs(1 - amount) * 100));
    // A stat without a text contributes nothing, whatever its chance.
    if (statText.empty() || chance == 1) {
        return statText;
    }
    const std::string chanceText =
        DescriptionText::Replace(DescriptionText::Translate("stat.chance", "{Y}% CHANCE"), "{Y}",
                                 DescriptionText::WholeNumber(chance * 100));
    return chanceText + " " + statText;
}

} // namespace Weapons
