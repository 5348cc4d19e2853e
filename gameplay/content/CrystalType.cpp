#include "gameplay/content/CrystalType.h"

#include "gameplay/weapons/DescriptionText.h"

namespace Crystals {

std::string CrystalType::GetDescription() const {
    return Weapons::DescriptionText::Translate(TranslationKey, "");
}

} // namespace Crystals
