#pragma once

#include "engine/animation/StateMachineBehaviour.h"

namespace Common::Behaviours {

// Runs the whole animator at `speed` while its state is current, and gives back the speed it
// found on entry when the state is left.
class AnimatorSpeed : public Engine::StateMachineBehaviour {
public:
    float speed = 1;

    void UpdateSpeed(Engine::Animator& animator) const;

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
