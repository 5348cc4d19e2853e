#pragma once

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/object/Object.h"

namespace Weapons {

// Attached to the attack state of the character's animator: entering the state raises
// AttackStartedEvent and leaving it (also when another state interrupts it) raises
// AttackPerformedEvent, both without a payload, OneTime, with this behaviour as sender.
class WeaponAnimationTriggers : public Engine::StateMachineBehaviour, public Engine::Object {
public:
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state,
                      int layerIndex) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state,
                     int layerIndex) override;

    void RaiseSwingEvent();
    void RaiseAttackEvent();
};

} // namespace Weapons
