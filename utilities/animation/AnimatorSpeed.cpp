/*
 * Overrides the animator's speed for as long as a state runs: entry saves the current value, each
 * update sets the override again, and exit writes the saved value back.
 */
#include "utilities/animation/AnimatorSpeed.h"

#include "engine/animation/Animator.h"

namespace Common::Behaviours {

void AnimatorSpeed::UpdateSpeed(Engine::Animator& animator) const {
    animator.speed = speed;
}

void AnimatorSpeed::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    // Must be read before UpdateSpeed overwrites it.
    baseAnimatorSpeed = animator.speed;
    UpdateSpeed(animator);
}

void AnimatorSpeed::OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    UpdateSpeed(animator);
}

void AnimatorSpeed::OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    animator.speed = baseAnimatorSpeed;
}

} // namespace Common::Behaviours
