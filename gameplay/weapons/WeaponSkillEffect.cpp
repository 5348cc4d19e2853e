/*
 * Gives weapon skill effects a default event trigger that does nothing and a description
 * translated from their key.
 */
#include "gameplay/weapons/WeaponSkillEffect.h"

#include "gameplay/content/weapons/DescriptionText.h"

namespace Weapons {

void WeaponSkillEffect::ApplyEffect(const UEM::EventContext&) {}

std::string WeaponSkillEffect::GetDescription() const {
    return DescriptionText::Translate(TranslationKey, "");
}

} // namespace Weapons
