/*
 * Links three event channels to two actions: presses and holds go through TryAttack to Attack,
 * which sets the clip speeds and triggers the animation, while weapon contacts go through
 * TryDoDamage, which raises the hit event. The two paths don't call each other; they share the
 * weapon and the timing that Awake derives from it. Start adds the clip lengths, without which
 * SwingMultipliers leaves the speeds alone. The bus registrations made in Awake are undone in
 * OnDestroy.
 */
#include "gameplay/movement/AttackController.h"

#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/MatchEvents.h"
#include "core/events/values/EventPropagator.h"
#include "core/events/values/ReferenceValue.h"
#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "gameplay/content/WeaponHitData.h"
#include "gameplay/content/weapons/WeaponData.h"
#include "gameplay/content/weapons/WeaponStats.h"
#include "gameplay/crystals/Crystal.h"
#include "gameplay/movement/ColliderTriggerFasade.h"

#include <limits>

using Bus = UEM::UniversalEventsMagistral;
using ContactCallback = Engine::Callback<void(const UEM::EventObjectPtr&)>;

void AttackController::Awake() {
    auto* weapon = CurrentWeapon ? CurrentWeapon->As<Weapons::WeaponData>() : nullptr;
    // Turns the raw pointer into shared ownership; unlike shared_from_this, this gives null
    // instead of throwing when no shared pointer owns the object.
    WeaponData = weapon ? weapon->weak_from_this().lock() : nullptr;
    float speed = WeaponData && WeaponData->Stats() ? WeaponData->Stats()->GetAttackSpeed() : 0;
    if (speed > 0) {
        // A speed of 2 attacks per second gives an interval of 0.5 and, below, a lock of 0.25
        // seconds.
        TimeBetweenAttacks = 1 / speed;
    } else {
        Engine::Log::Warning("Weapon " + (WeaponData ? WeaponData->GetName() : std::string("(none)")) +
                             " has no positive attack speed: it never swings");
        // No elapsed time exceeds infinity, so TryAttack never passes its test; the lock becomes
        // infinite too, and recorded hits never expire.
        TimeBetweenAttacks = std::numeric_limits<float>::infinity();
    }
    TimeToAttackTheSameCrystal = TimeBetweenAttacks * 0.5f;
    Bus& bus = Bus::Instance();
    if (AttackPressed) {
        bus.RegisterForEvent(ContactCallback::Bind(this, &AttackController::TryAttack), *AttackPressed);
    }
    if (AttackPressing) {
        bus.RegisterForEvent(ContactCallback::Bind(this, &AttackController::TryAttack), *AttackPressing);
    }
    if (WeaponHit) {
        bus.RegisterForEvent(ContactCallback::Bind(this, &AttackController::TryDoDamage), *WeaponHit);
    }
    AttackedInfos.clear();
    // Counting from now makes the first swing wait a full interval as well.
    LastAttackTime = Engine::Time::time();
}

void AttackController::Start() {
    Engine::Animator* animator = Animator();
    const auto& controller = animator ? animator->runtimeAnimatorController() : nullptr;
    if (controller) {
        for (const auto& clip : controller->animationClips()) {
            if (clip->GetName() == attackInClipName) {
                attackInClipLength = clip->length;
            }
            if (clip->GetName() == attackOutClipName) {
                attackOutClipLength = clip->length;
            }
        }
    }
    totalAnimationLength = attackInClipLength + attackOutClipLength;
    inPercentage = totalAnimationLength > 0 ? attackInClipLength / totalAnimationLength : 0;
    outPercentage = totalAnimationLength > 0 ? attackOutClipLength / totalAnimationLength : 0;
}

void AttackController::OnDestroy() {
    Bus& bus = Bus::Instance();
    if (AttackPressed) {
        bus.UnregisterForEvent(ContactCallback::Bind(this, &AttackController::TryAttack), *AttackPressed);
    }
    if (AttackPressing) {
        bus.UnregisterForEvent(ContactCallback::Bind(this, &AttackController::TryAttack), *AttackPressing);
    }
    if (WeaponHit) {
        bus.UnregisterForEvent(ContactCallback::Bind(this, &AttackController::TryDoDamage), *WeaponHit);
    }
}

Engine::Animator* AttackController::Animator() const {
    return AnimatorRef ? AnimatorRef->As<Engine::Animator>() : nullptr;
}

// Presses that come too early are dropped, not queued. The time is recorded even if Attack finds
// no animator.
void AttackController::TryAttack(const std::shared_ptr<const Engine::Object>&) {
    float now = Engine::Time::time();
    if (now - LastAttackTime > TimeBetweenAttacks) {
        Attack();
        LastAttackTime = now;
    }
}

AttackController::Multipliers AttackController::SwingMultipliers() const {
    const float T = TimeBetweenAttacks, in = attackInClipLength, out = attackOutClipLength;
    // A missing clip (or an interval no longer than the wind-up when the wind-up plays in full)
    // leaves the speeds as they are rather than dividing by zero.
    if (!(in > 0) || !(out > 0) || !(T > 0) || T == std::numeric_limits<float>::infinity()) {
        return {};
    }
    // The interval is too short even for the wind-up, so both clips speed up equally. With clips
    // of 0.4 and 0.6 and an interval of 0.25, each factor is 4 and the whole swing takes 0.25
    // seconds.
    if (T < in) {
        return {1 / (T * inPercentage / in), 1 / (T * outPercentage / out), true};
    }
    if (T - in <= 0) {
        return {};
    }
    // The wind-up plays at normal speed and the follow-through fills the remainder: clips of 0.4
    // and 0.6 in an interval of 0.7 give 0.6 / 0.3 = 2. An interval longer than both clips slows
    // it below 1.
    return {1, 1 / ((T - in) / out), true};
}

void AttackController::Attack() {
    Engine::Animator* animator = Animator();
    if (!animator) {
        return;
    }
    Multipliers multipliers = SwingMultipliers();
    if (multipliers.apply) {
        animator->SetFloat(inMultiplierParameter, multipliers.in);
        animator->SetFloat(outMultiplierParameter, multipliers.out);
    }
    animator->SetTrigger("Attack");
}

void AttackController::TryDoDamage(const std::shared_ptr<const Engine::Object>& contact) {
    auto info = std::dynamic_pointer_cast<const ColliderTriggerFasade::ColliderInfo>(contact);
    if (!info || info->State != ColliderTriggerFasade::ColliderInfo::CollisionState::Enter) {
        return;
    }
    Engine::GameObject* target = info->CollideWith();
    auto* crystal = target ? target->GetComponent<Crystals::Crystal>() : nullptr;
    if (!crystal || !CanHit(target)) {
        return;
    }
    Bus::Instance().RaiseEvent<Events::CrystalHitEvent>(
        std::make_shared<Events::CrystalHitEvent>(
            WeaponData, std::make_shared<const WeaponHitData>(info->CollidePoint(), info->ColideNormal()),
            crystal),
        this, Bus::EventLifeTime::OneTime);
    // Recording the hit here starts the lock that CanHit checks; contacts that were refused don't
    // extend it.
    AttackedInfos.push_back({target, Engine::Time::time()});
}

bool AttackController::CanHit(const Engine::GameObject* target) {
    float now = Engine::Time::time();
    bool canHit = true;
    // Walking backwards keeps the remaining indices valid when an entry is erased. The loop
    // doesn't stop at a match, so expired entries before it are still removed.
    for (size_t i = AttackedInfos.size(); i-- > 0;) {
        if (now - AttackedInfos[i].Time > TimeToAttackTheSameCrystal) {
            AttackedInfos.erase(AttackedInfos.begin() + static_cast<long>(i));
        } else if (AttackedInfos[i].Target.Get() == target) {
            canHit = false;
        }
    }
    return canHit;
}
