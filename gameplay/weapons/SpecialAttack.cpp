/*
 * Turns contact with a crystal into a hit event: collisions and triggers both lead to Touched,
 * which ignores objects without a Crystal, and DealDamage works out the figure and raises the
 * event.
 */
#include "gameplay/weapons/SpecialAttack.h"

#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/MatchEvents.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/transform/Transform.h"
#include "gameplay/content/weapons/WeaponData.h"
#include "gameplay/content/weapons/WeaponStats.h"
#include "gameplay/crystals/Crystal.h"
#include "gameplay/crystals/CrystalConfig.h"

namespace Weapons {

void SpecialAttack::Initialize(float multiplier, std::shared_ptr<WeaponData> weapon, Engine::Transform* spawn) {
    damageMultiplier = multiplier;
    weaponData = std::move(weapon);
    spawnTransform = spawn;
}

void SpecialAttack::OnCollisionEnter(const Engine::Collision& collision) {
    Touched(collision.gameObject);
}

void SpecialAttack::OnTriggerEnter(Engine::Collider* other) {
    Touched(other ? other->gameObject() : nullptr);
}

// Accepts null, which a trigger call without a collider passes on.
void SpecialAttack::Touched(Engine::GameObject* other) {
    if (auto* crystal = other ? other->GetComponent<Crystals::Crystal>() : nullptr) {
        DealDamage(*crystal);
    }
}

void SpecialAttack::DealDamage(Crystals::Crystal& crystal) {
    // Without a weapon or its stats there is no damage to work out, so no event is raised.
    if (!weaponData || !weaponData->Stats()) {
        return;
    }
    // A crystal without a config is looked up with a null type. With 40 damage and a multiplier of
    // 1.5, the event carries 60.
    const Crystals::CrystalType* type = crystal.Config() ? crystal.Config()->CrystalType().get() : nullptr;
    const float damage = weaponData->Stats()->GetDamage(type) * damageMultiplier;
    UEM::UniversalEventsMagistral::Instance().RaiseEvent<Events::CrystalHitEvent>(
        std::make_shared<Events::CrystalHitEvent>(weaponData, &crystal, damage), this,
        UEM::UniversalEventsMagistral::EventLifeTime::OneTime);
}

} // namespace Weapons
