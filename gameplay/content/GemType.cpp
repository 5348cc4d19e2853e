/*
 * Finds a gem type's score by comparing crystal type assets, taking the first match.
 */
#include "gameplay/content/GemType.h"

#include "gameplay/content/CrystalType.h"
#include "gameplay/content/weapons/DescriptionText.h"

#include <stdexcept>

namespace Crystals {

float GemType::BaseScore(const Crystals::CrystalType* crystalType) const {
    for (const CrystalValue& value : crystalValues) {
        if (value.CrystalType.get() == crystalType) {
            return value.Score;
        }
    }
    // An unlisted type throws instead of scoring 0, so callers must ask only for types in
    // crystalValues or handle the exception.
    throw std::out_of_range("Gem type " + GetName() + " has no score for crystal type " +
                            (crystalType ? crystalType->GetName() : std::string("(none)")));
}

std::string GemType::GetDescription() const {
    return Weapons::DescriptionText::Translate(TranslationKey, "");
}

} // namespace Crystals
