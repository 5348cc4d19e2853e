/*
 * Takes hit events from the bus, works out the damage and applies it to the crystal's hit points.
 * OnHit chooses the source of the damage and filters out dead crystals; DoDamageToCrystal
 * subtracts it, refreshes the displays and raises the death event. That event is built from the
 * final hit, and CrystalDieSystem takes the crystal and the weapon from it.
 */
#include "gameplay/crystals/systems/CrystalHitSystem.h"

#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/MatchEvents.h"
#include "core/events/values/FloatValue.h"
#include "engine/math/Quaternion.h"
#include "gameplay/content/WeaponHitData.h"
#include "gameplay/content/weapons/WeaponData.h"
#include "gameplay/content/weapons/WeaponStats.h"
#include "gameplay/crystals/Crystal.h"
#include "gameplay/crystals/CrystalConfig.h"
#include "gameplay/crystals/HPDisplayBase.h"
#include "gameplay/crystals/systems/TimedCopy.h"

namespace Systems {

using Bus = UEM::UniversalEventsMagistral;

CrystalHitSystem::CrystalHitSystem() {
    Bus::Instance().RegisterForEvent<Events::CrystalHitEvent>(
        UEM::EventCallback::Bind(this, &CrystalHitSystem::OnHit), Bus::EventLifeTime::All,
        Bus::ListenerLifeTime::Game);
}

void CrystalHitSystem::OnHit(const UEM::EventContext& context) {
    auto hit = context.Translate<Events::CrystalHitEvent>();
    Crystals::Crystal* crystal = hit ? hit->CrystalData.Get() : nullptr;
    // A crystal that is gone, or dying in this frame, takes no more hits.
    if (!crystal || crystal->IsDead()) {
        return;
    }
    // Stays 0 for a normal hit whose weapon is missing or has no stats. Such a hit still goes on
    // to DoDamageToCrystal and refreshes the displays.
    float damage = 0;
    if (hit->SpecialHit) {
        damage = hit->DirectDamage;
    } else {
        const Weapons::WeaponData* weapon = hit->WeaponData.get();
        // The effect needs a weapon, a template and hit data; without them it is skipped and the
        // damage below is still worked out.
        if (weapon && weapon->HitTemplate() && hit->WeaponHitData) {
            const Engine::Vector3& normal = hit->WeaponHitData->HitNormal;
            SpawnTimedCopy(*weapon->HitTemplate(), hit->WeaponHitData->HitPosition,
                           Engine::Quaternion::Euler(normal.x, normal.y, normal.z), HitEffectLifetime);
        }
        if (weapon && weapon->Stats()) {
            const auto& config = crystal->Config();
            // A crystal without a config is passed as a null crystal type.
            damage = weapon->Stats()->GetDamage(config ? config->CrystalType().get() : nullptr);
        }
    }
    DoDamageToCrystal(*crystal, damage, *hit);
}

// Does not test whether the crystal is already dead; OnHit does that, and any other caller must
// too, or a further hit would raise a second death event.
void CrystalHitSystem::DoDamageToCrystal(Crystals::Crystal& crystal, float damage,
                                         const Events::CrystalHitEvent& hit) {
    if (!crystal.HP()) {
        return; // not created yet
    }
    FloatValue& hp = *crystal.HP();
    hp.SetValue(hp.Value() - damage);
    float maxHP = crystal.Config() ? crystal.Config()->MaxHP() : 0;
    // The value is a fraction, not a number out of 100: 30 hit points less 10 damage, with a
    // maximum of 40, gives 0.5. A missing config or a maximum of 0 gives 0 instead of dividing by
    // zero.
    float percent = maxHP > 0 ? hp.Value() / maxHP : 0;
    for (const auto& display : crystal.HPDispalys()) {
        // A display that no longer exists is skipped.
        if (HPDisplayBase* shown = display.Get()) {
            shown->SetHPPercent(percent);
        }
    }
    if (hp.Value() <= 0) {
        // Marked before the event is raised, so a hit that arrives while listeners handle the
        // death is ignored by OnHit.
        crystal.MarkDead();
        Bus::Instance().RaiseEvent<Events::CrystalDieEvent>(std::make_shared<Events::CrystalDieEvent>(hit),
                                                            this, Bus::EventLifeTime::Scene);
    }
}

} // namespace Systems
