/*
 * Describes a crystal type by translating its key on each call.
 */
#include "gameplay/content/CrystalType.h"

#include "gameplay/content/weapons/DescriptionText.h"

namespace Crystals {

std::string CrystalType::GetDescription() const {
    return Weapons::DescriptionText::Translate(TranslationKey, "");
}

} // namespace Crystals
