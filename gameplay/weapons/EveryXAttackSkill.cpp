/*
 * Counts attacksLeft down on each ApplyEffects call and puts every completed count through a
 * random draw before the base class applies the effects.
 */
#include "gameplay/weapons/EveryXAttackSkill.h"

#include "core/events/payloads/MatchEvents.h"
#include "engine/random/Random.h"
#include "gameplay/content/weapons/DescriptionText.h"

#include <string>

namespace Weapons {

EveryXAttackSkill::~EveryXAttackSkill() {
    // Has to happen in this destructor: once the base destructor runs, a virtual call no longer
    // reaches this override.
    UnregisterTrigger();
}

void EveryXAttackSkill::Initialize(const std::shared_ptr<WeaponData>& weapon) {
    WeaponSkill::Initialize(weapon);
    attacksLeft = requiredAttacks;
    ListenTo<Events::AttackPerformedEvent>();
}

void EveryXAttackSkill::UnregisterTrigger() {
    StopListeningTo<Events::AttackPerformedEvent>();
}

void EveryXAttackSkill::ApplyEffects() {
    // With requiredAttacks at 3 the count goes 2, 1, 0 and the third call makes the draw.
    attacksLeft -= 1;
    if (attacksLeft > 0) {
        return;
    }
    if (WillApply()) {
        WeaponSkill::ApplyEffects();
    }
    attacksLeft = requiredAttacks;
}

bool EveryXAttackSkill::WillApply() const {
    return Engine::Random::value() <= chance;
}

std::string EveryXAttackSkill::GetDescription() const {
    return DescriptionText::Replace(WeaponSkill::GetDescription(), "{X}",
                                    requiredAttacks >= 2 ? std::to_string(requiredAttacks) : "");
}

} // namespace Weapons
