/*
 * Turns a crystal's death event into a placed and switched-on effect object. Another kind of
 * event, a crystal that is already gone or no object from GetHitObject ends the call with nothing
 * changed.
 */
#include "gameplay/weapons/CrystalDestroyedSpecialEffect.h"

#include "core/events/EventContext.h"
#include "core/events/payloads/MatchEvents.h"
#include "engine/object/GameObject.h"
#include "engine/transform/Transform.h"
#include "gameplay/crystals/Crystal.h"
#include "gameplay/crystals/CrystalConfig.h"

namespace Weapons {

void CrystalDestroyedSpecialEffect::ApplyEffect(const UEM::EventContext& context) {
    auto death = std::dynamic_pointer_cast<const Events::CrystalDieEvent>(context.EventObject());
    Crystals::Crystal* crystal = death ? death->CrystalData.Get() : nullptr;
    if (!crystal) {
        return;
    }
    Engine::GameObject* effect = GetHitObject();
    if (!effect) {
        return;
    }
    Engine::Vector3 offset = crystal->Config() ? crystal->Config()->ExplosionSpawnOffset() : Engine::Vector3();
    // The position is set before activation, so behaviour that runs on enabling already finds the
    // object in place.
    effect->transform().SetPosition(crystal->transform().position() + offset);
    effect->SetActive(true);
}

} // namespace Weapons
