/*
 * Turns an animator state's entry and exit into two bus events, so listeners can follow the attack
 * through its animation. Each callback runs the base class's handling first and then raises its
 * event; the payload is null, so a listener learns who raised it but gets no details of the
 * attack.
 */
#include "gameplay/weapons/WeaponAnimationTriggers.h"

#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/MatchEvents.h"

namespace Weapons {

using Bus = UEM::UniversalEventsMagistral;

void WeaponAnimationTriggers::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state,
                                           int layerIndex) {
    StateMachineBehaviour::OnStateEnter(animator, state, layerIndex);
    RaiseSwingEvent();
}

void WeaponAnimationTriggers::OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state,
                                          int layerIndex) {
    StateMachineBehaviour::OnStateExit(animator, state, layerIndex);
    RaiseAttackEvent();
}

void WeaponAnimationTriggers::RaiseSwingEvent() {
    Bus::Instance().RaiseEvent<Events::AttackStartedEvent>(nullptr, this, Bus::EventLifeTime::OneTime);
}

void WeaponAnimationTriggers::RaiseAttackEvent() {
    Bus::Instance().RaiseEvent<Events::AttackPerformedEvent>(nullptr, this, Bus::EventLifeTime::OneTime);
}

} // namespace Weapons
