/*
 * Awake picks the animator once and React fires the trigger named at that moment, or does nothing
 * when no animator was found.
 */
#include "utilities/reactors/AnimatorTriggerReactor.h"

namespace Common::Behaviours::Reactors {

void AnimatorTriggerReactor::Awake() {
    animator = triggerIn.Get() ? triggerIn.Get() : GetComponent<Engine::Animator>();
}

void AnimatorTriggerReactor::React() {
    if (Engine::Animator* target = animator.Get()) {
        target->SetTrigger(triggerName);
    }
}

} // namespace Common::Behaviours::Reactors
