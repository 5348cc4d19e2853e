/*
 * Listens for crystal deaths from Initialize until UnregisterTrigger, and passes each one on
 * twice, first with its event and then without.
 */
#include "gameplay/weapons/OnCrystalDestroyedSkill.h"

#include "core/events/payloads/MatchEvents.h"
#include "gameplay/weapons/WeaponSkillEffect.h"

namespace Weapons {

OnCrystalDestroyedSkill::~OnCrystalDestroyedSkill() {
    UnregisterTrigger();
}

void OnCrystalDestroyedSkill::Initialize(const std::shared_ptr<WeaponData>& weapon) {
    WeaponSkill::Initialize(weapon);
    ListenTo<Events::CrystalDieEvent>();
}

void OnCrystalDestroyedSkill::UnregisterTrigger() {
    StopListeningTo<Events::CrystalDieEvent>();
}

void OnCrystalDestroyedSkill::ApplyEffects(const UEM::EventContext& context) {
    for (const auto& effect : effects) {
        if (effect) {
            effect->ApplyEffect(context);
        }
    }
    // This call carries no event, so an effect that needs the crystal must act in the loop above.
    ApplyEffects();
}

} // namespace Weapons
