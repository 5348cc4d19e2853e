/*
 * Reacts to writes of the current-weapon reference by rebuilding what the hand holds. Enabling
 * subscribes to the reference on the event bus and then raises its event once, so the first weapon
 * takes the same path as later changes: empty the hand, then spawn the model and initialise the
 * skills. Disabling removes the subscription.
 */
#include "gameplay/movement/WeaponController.h"

#include "core/events/UniversalEventsMagistral.h"
#include "core/events/values/ReferenceValue.h"
#include "engine/object/GameObject.h"
#include "engine/transform/Transform.h"
#include "gameplay/content/weapons/IWeaponSkill.h"
#include "gameplay/content/weapons/WeaponData.h"
#include "gameplay/content/weapons/WeaponStats.h"

using Bus = UEM::UniversalEventsMagistral;

std::shared_ptr<Weapons::WeaponData> WeaponController::WeaponData() const {
    auto* weapon = WeaponDataReference ? WeaponDataReference->As<Weapons::WeaponData>() : nullptr;
    // Yields shared ownership from the raw pointer; a weapon that no shared_ptr owns gives null
    // here instead of an exception.
    return weapon ? weapon->weak_from_this().lock() : nullptr;
}

void WeaponController::OnEnable() {
    if (!WeaponDataReference) {
        return;
    }
    Bus& bus = Bus::Instance();
    std::shared_ptr<const ReferenceValue> reference = WeaponDataReference;
    bus.RegisterForEvent<ReferenceValue>(UEM::EventCallback::Bind(this, &WeaponController::OnWeaponChanged),
                                         reference, Bus::ListenerLifeTime::Scene);
    // Must follow the registration, or this component would miss its own event.
    bus.RaiseEvent<ReferenceValue>(reference, this, Bus::EventLifeTime::OneTime);
}

void WeaponController::OnDisable() {
    if (!WeaponDataReference) {
        return;
    }
    // Has to be the same reference object as in OnEnable, so the field should not be swapped while
    // enabled.
    std::shared_ptr<const ReferenceValue> reference = WeaponDataReference;
    Bus::Instance().UnregisterForEvent<ReferenceValue>(
        UEM::EventCallback::Bind(this, &WeaponController::OnWeaponChanged), reference);
}

void WeaponController::OnWeaponChanged(const UEM::EventContext&) {
    // Emptying comes first, since CleanHand would also remove the new model. With no current
    // weapon the hand stays empty.
    CleanHand();
    SpawnWeapon();
}

void WeaponController::CleanHand() {
    Engine::Transform* hand = Hand.Get();
    if (!hand) {
        return;
    }
    Engine::GameObject* handObject = hand->gameObject();
    // Counts down so a removal cannot shift children still to be visited: with 3 children the
    // indices are 2, 1, 0.
    for (int i = handObject->childCount(); i-- > 0;) {
        Engine::Destroy(handObject->GetChild(i));
    }
}

void WeaponController::SpawnWeapon() {
    auto weapon = WeaponData();
    if (!weapon) {
        return;
    }
    Engine::Transform* hand = Hand.Get();
    if (weapon->Template() && hand) {
        Engine::Instantiate(*weapon->Template(), hand->gameObject());
    }
    // Independent of the model: skills are initialised even when the template or the hand is
    // missing.
    if (weapon->Stats()) {
        for (const auto& skill : weapon->Stats()->Skills()) {
            if (skill) {
                skill->Initialize(weapon);
            }
        }
    }
}
