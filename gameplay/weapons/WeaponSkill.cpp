#include "gameplay/weapons/WeaponSkill.h"

#include "engine/random/Random.h"
#include "gameplay/weapons/DescriptionText.h"
#include "gameplay/weapons/WeaponSkillEffect.h"
#include "gameplay/weapons/WeaponStat.h"

#include <cmath>

namespace Weapons {

bool WeaponSkill::ChanceModifier::WillApply() const {
    return Engine::Random::value() <= chance;
}

std::string WeaponSkill::ChanceModifier::GetDescription() const {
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

std::vector<const WeaponSkill::ChanceModifier*> WeaponSkill::Modifiers() const {
    std::vector<const ChanceModifier*> applying;
    for (const ChanceModifier& modifier : modifiers) {
        if (modifier.WillApply()) {
            applying.push_back(&modifier);
        }
    }
    return applying;
}

std::string WeaponSkill::GetDescription() const {
    if (forceEmptyDescription) {
        return DescriptionText::Translate(TranslationKey, "");
    }
    std::string text;
    auto append = [&text](const std::string& description) {
        if (description.empty()) {
            return;
        }
        if (!text.empty()) {
            text += ", ";
        }
        text += description;
    };
    for (const auto& effect : effects) {
        if (effect) {
            append(effect->GetDescription());
        }
    }
    for (const ChanceModifier& modifier : modifiers) {
        append(modifier.GetDescription());
    }
    if (!text.empty()) {
        text.append(" ").append(DescriptionText::Translate(TranslationKey, ""));
    }
    return text;
}

} // namespace Weapons
