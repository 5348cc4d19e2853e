#include "gameplay/content/GemType.h"

#include "gameplay/weapons/DescriptionText.h"

namespace Crystals {

std::string GemType::GetDescription() const {
    return Weapons::DescriptionText::Translate(TranslationKey, "");
}

} // namespace Crystals
