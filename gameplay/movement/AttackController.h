#pragma once

#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"

#include <memory>
#include <string>
#include <vector>

class EventPropagator;
class ReferenceValue;
namespace Engine {
class Animator;
class GameObject;
} // namespace Engine
namespace Weapons {
class WeaponData;
}

// Turns attack presses into swings at the rhythm of the weapon's attack speed, fitting the
// wind-up and follow-through clips into one attack interval, and turns the weapon's entering
// contacts with crystals into crystal hits on the bus, each crystal at most once per half interval.
class AttackController : public Engine::Component {
public:
    // A crystal hit recently.
    struct AttackedInfo {
        Engine::Ref<Engine::GameObject> Target;
        float Time = 0;
    };

    std::shared_ptr<EventPropagator> AttackPressed;
    // Raised repeatedly while the control is held; may be empty.
    std::shared_ptr<EventPropagator> AttackPressing;
    // Where the weapon's ColliderTriggerFasade relays its contacts.
    std::shared_ptr<EventPropagator> WeaponHit;
    // Holds the character's animator.
    std::shared_ptr<ReferenceValue> AnimatorRef;
    // Holds the current WeaponData.
    std::shared_ptr<ReferenceValue> CurrentWeapon;

    // Taken from CurrentWeapon when the component is created.
    std::shared_ptr<Weapons::WeaponData> WeaponData;
    float LastAttackTime = 0;
    std::vector<AttackedInfo> AttackedInfos;
    float TimeToAttackTheSameCrystal = 0;
    float TimeBetweenAttacks = 0;
    float attackInClipLength = 0;
    float attackOutClipLength = 0;
    std::string attackInClipName = "AttackInn";
    std::string attackOutClipName = "AttackOut";
    std::string inMultiplierParameter = "InSpeedMultiplier";
    std::string outMultiplierParameter = "OutSpeedMultiplier";
    float totalAnimationLength = 0;
    float inPercentage = 0;
    float outPercentage = 0;

    // Swings when more than one attack interval has passed since the last swing.
    void TryAttack(const std::shared_ptr<const Engine::Object>& ignored);
    // Sets the two clip speeds and fires the animator's "Attack" trigger.
    void Attack();
    // A ColliderInfo of an entering contact with a crystal not hit in the last half interval
    // raises a CrystalHitEvent; anything else is ignored.
    void TryDoDamage(const std::shared_ptr<const Engine::Object>& contact);
    // Forgets hits older than the lock; false while a remaining one names the target.
    bool CanHit(const Engine::GameObject* target);
    // The wind-up and follow-through speeds of a swing (both 1 when a clip length is missing).
    struct Multipliers {
        float in = 1;
        float out = 1;
        bool apply = false;
    };
    Multipliers SwingMultipliers() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Animator* Animator() const;
};
