/*
 * Plays the entered state again on the same layer, with a random number as its start time.
 */
#include "utilities/animation/RandomFrameOnStart.h"

#include "engine/animation/Animator.h"
#include "engine/random/Random.h"

namespace Common::Behaviours {

void RandomFrameOnStart::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state,
                                      int layerIndex) {
    animator.Play(state.name, layerIndex, Engine::Random::value());
}

} // namespace Common::Behaviours
