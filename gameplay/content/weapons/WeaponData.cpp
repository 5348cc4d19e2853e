/*
 * Resolves a weapon's display name through the translations, with the stored name as fallback.
 */
#include "gameplay/content/weapons/WeaponData.h"

#include "gameplay/content/weapons/DescriptionText.h"

namespace Weapons {

std::string WeaponData::Name() const {
    return DescriptionText::Translate(_TranslationKey, _Name);
}

} // namespace Weapons
