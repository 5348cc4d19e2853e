/*
 * Builds the state graph and answers lookups on it. States are held through unique_ptr and
 * any-state transitions in a deque, so the references that the Add methods hand out stay valid
 * while more are appended. The default state and the transitions rely on this, since they point at
 * states directly.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

namespace Engine {

void AnimatorController::AddParameter(std::string name, AnimatorControllerParameterType type) {
    AnimatorControllerParameter parameter;
    parameter.name = std::move(name);
    parameter.type = type;
    AddParameter(std::move(parameter));
}

void AnimatorController::AddParameter(AnimatorControllerParameter parameter) {
    parameters_.push_back(std::move(parameter));
}

AnimatorState& AnimatorController::AddState(std::string name, std::shared_ptr<AnimationClip> motion) {
    states_.push_back(std::make_unique<AnimatorState>(std::move(name)));
    AnimatorState& state = *states_.back();
    state.motion = std::move(motion);
    if (!defaultState_) {
        defaultState_ = &state;
    }
    return state;
}

// Searches in the order of adding. Names are not checked for duplicates, so the first state with
// the name wins.
AnimatorState* AnimatorController::FindState(const std::string& name) const {
    for (const auto& s : states_) {
        if (s->name == name) {
            return s.get();
        }
    }
    return nullptr;
}

AnimatorStateTransition& AnimatorController::AddAnyStateTransition(AnimatorState& destination) {
    anyState_.push_back({});
    anyState_.back().destination = &destination;
    return anyState_.back();
}

std::vector<std::shared_ptr<AnimationClip>> AnimatorController::animationClips() const {
    std::vector<std::shared_ptr<AnimationClip>> clips;
    for (const auto& s : states_) {
        // Compares pointers, not contents: two states sharing one clip object give one entry.
        if (s->motion && std::find(clips.begin(), clips.end(), s->motion) == clips.end()) {
            clips.push_back(s->motion);
        }
    }
    return clips;
}

} // namespace Engine
