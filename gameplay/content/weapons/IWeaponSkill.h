#pragma once

#include "gameplay/content/weapons/IDescriptable.h"

#include <memory>
#include <optional>
#include <vector>

namespace Weapons {

class ChanceModifier;
class WeaponData;

// A skill as a weapon's stat set holds it: the weapon controller initialises the skills of the
// weapon it puts in the hand, and the stat queries fold in their chance modifiers. The skills
// themselves (`WeaponSkill` and its kinds) are behaviours above the records.
class IWeaponSkill : public IDescriptable {
public:
    // Prepares the skill for a match with that weapon.
    virtual void Initialize(const std::shared_ptr<WeaponData>& weapon) = 0;
    // The chance modifiers that pass one fresh draw each, in list order; every call draws anew.
    virtual std::vector<const ChanceModifier*> Modifiers() const = 0;
    // The multiplier of the soft currency a match pays, for a skill that carries one.
    virtual std::optional<float> SoftCurrencyMultiplier() const { return std::nullopt; }
};

} // namespace Weapons
