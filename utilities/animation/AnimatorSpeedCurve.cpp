/*
 * Drives the animator's speed by a curve while a state plays. Entry saves the speed as the base,
 * and entry, update and exit all go through UpdateSpeed, which multiplies that base, so the
 * factors do not compound.
 */
#include "utilities/animation/AnimatorSpeedCurve.h"

#include "engine/animation/Animator.h"

#include <cmath>

namespace Common::Behaviours {

void AnimatorSpeedCurve::UpdateSpeed(Engine::Animator& animator, float normalizedTime) const {
    // fmod drops the completed loops: a normalized time of 2.25 reads the curve at 0.25, where the
    // default line gives 1.75 times the base.
    animator.speed = baseAnimatorSpeed * speedCurve.Evaluate(std::fmod(normalizedTime, 1.0f));
}

void AnimatorSpeedCurve::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state,
                                      int) {
    baseAnimatorSpeed = animator.speed;
    UpdateSpeed(animator, state.normalizedTime);
}

void AnimatorSpeedCurve::OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& state,
                                       int) {
    UpdateSpeed(animator, state.normalizedTime);
}

void AnimatorSpeedCurve::OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state,
                                     int) {
    UpdateSpeed(animator, state.normalizedTime);
}

} // namespace Common::Behaviours
