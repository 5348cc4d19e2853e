#pragma once

#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"

#include <memory>

namespace Crystals {
class Crystal;
}
namespace Engine {
class Transform;
}

namespace Weapons {

class WeaponData;

// On a special attack's object: every crystal it touches takes the weapon's damage times
// damageMultiplier, raised as a special crystal hit. A hit does not stop the attack; each contact
// counts once.
class SpecialAttack : public Engine::Component {
public:
    float damageMultiplier = 1;
    std::shared_ptr<WeaponData> weaponData;
    Engine::Ref<Engine::Transform> spawnTransform;

    // Called by its effect before the object is switched on.
    virtual void Initialize(float multiplier, std::shared_ptr<WeaponData> weapon, Engine::Transform* spawn);
    // The weapon's damage against the crystal's type (a fresh stat query) times damageMultiplier,
    // raised as CrystalHitEvent's special form (OneTime, this component as sender).
    void DealDamage(Crystals::Crystal& crystal);

protected:
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnTriggerEnter(Engine::Collider* other) override;

private:
    void Touched(Engine::GameObject* other);
};

} // namespace Weapons
