#pragma once

#include "engine/animation/StateMachineBehaviour.h"

namespace Common::Behaviours {

// Starts its state at a random point: on entry the state's normalized time jumps to a value drawn
// uniformly from [0, 1].
class RandomFrameOnStart : public Engine::StateMachineBehaviour {
public:
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state,
                      int layerIndex) override;
};

} // namespace Common::Behaviours
