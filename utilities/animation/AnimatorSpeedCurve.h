#pragma once

#include "engine/animation/StateMachineBehaviour.h"
#include "utilities/animation/AnimationCurve.h"

namespace Common::Behaviours {

// Scales the animator's speed found on entry by a curve over the fraction of the current loop of
// its state. Leaving the state applies the curve once more and keeps that speed.
class AnimatorSpeedCurve : public Engine::StateMachineBehaviour {
public:
    AnimationCurve speedCurve = AnimationCurve::Linear(0, 2, 1, 1);

    void UpdateSpeed(Engine::Animator& animator, float normalizedTime) const;

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state,
                      int layerIndex) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& state,
                       int layerIndex) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state,
                     int layerIndex) override;

private:
    float baseAnimatorSpeed = 1;
};

} // namespace Common::Behaviours
