#include "gameplay/weapons/WeaponSkillEffect.h"

#include "gameplay/weapons/DescriptionText.h"

namespace Weapons {

std::string WeaponSkillEffect::GetDescription() const {
    return DescriptionText::Translate(TranslationKey, "");
}

} // namespace Weapons
