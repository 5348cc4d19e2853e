/*
 * Tests whether a crystal and gem pair falls under a gem stat, and fills the stat's text with the
 * listed types. WeaponStatGemValue asks this test before it raises a value.
 */
#include "gameplay/content/weapons/WeaponStatGemFilter.h"

#include "gameplay/content/CrystalType.h"
#include "gameplay/content/GemType.h"
#include "gameplay/content/weapons/DescriptionText.h"

#include <algorithm>

namespace Weapons {

namespace {
template <class List, class T> bool Lists(const List& list, const T* item) {
    // Entries match by address, so two assets with equal contents count as different types.
    return std::ranges::any_of(list, [item](const auto& entry) { return entry.get() == item; });
}
} // namespace

bool WeaponStatGemFilter::Accepts(const Crystals::CrystalType* crystalType,
                                  const Crystals::GemType* gemType) const {
    // Both halves must pass: a listed crystal with an unlisted gem is refused unless
    // AffectAllGemTypes is set.
    return (AffectAllCrystalTypes || Lists(AffectedCrystals, crystalType)) &&
           (AffectAllGemTypes || Lists(AffectedGems, gemType));
}

std::string WeaponStatGemFilter::GetDescription() const {
    std::string text = WeaponStat::GetDescription();
    if (text.empty()) {
        return text;
    }
    text =
        DescriptionText::Replace(std::move(text), "{C}", DescriptionText::JoinDescriptions(AffectedCrystals));
    return DescriptionText::Replace(std::move(text), "{G}", DescriptionText::JoinDescriptions(AffectedGems));
}

} // namespace Weapons
