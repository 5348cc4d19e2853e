#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/resources/Asset.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

// If / IfNot test a bool or trigger; Greater / Less a float or int; Equals / NotEqual an int.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0;
};

class AnimatorState;

// A switch to another state, taken when all its conditions hold and, with hasExitTime, once the
// state's normalized time has reached exitTime (1: the end of the clip; below 1 on a looping clip:
// that point of every loop). Triggers in the conditions are used up when it is taken. There is no
// blending: the switch is immediate.
struct AnimatorStateTransition {
    AnimatorState* destination = nullptr;
    bool hasExitTime = false;
    float exitTime = 1;
    // For transitions from any state: whether it may restart the state it is in.
    bool canTransitionToSelf = true;
    std::vector<AnimatorCondition> conditions;

    AnimatorStateTransition& AddCondition(AnimatorConditionMode mode, float threshold,
                                          std::string parameter) {
        conditions.push_back({mode, std::move(parameter), threshold});
        return *this;
    }
};

// A state of the graph: a clip played at a speed (times the float parameter speedParameter when
// one is named), its outgoing transitions in priority order and its behaviours.
class AnimatorState {
public:
    explicit AnimatorState(std::string name) : name(std::move(name)) {}

    std::string name;
    std::shared_ptr<AnimationClip> motion;
    float speed = 1;
    std::string speedParameter;
    std::deque<AnimatorStateTransition> transitions;

    AnimatorStateTransition& AddTransition(AnimatorState& destination) {
        transitions.push_back({});
        transitions.back().destination = &destination;
        return transitions.back();
    }
    // Gives every animator of the controller a T made from `args` for this state.
    template <class T, class... Args> void AddStateMachineBehaviour(Args... args) {
        behaviourFactories.push_back(
            [args...]() -> std::unique_ptr<StateMachineBehaviour> { return std::make_unique<T>(args...); });
    }
    std::vector<std::function<std::unique_ptr<StateMachineBehaviour>()>> behaviourFactories;
};

// The state graph an animator runs (one layer). The first state added is the default state.
// Finish building a controller before giving it to animators.
class AnimatorController : public Asset {
public:
    explicit AnimatorController(std::string name = {}) : Asset(std::move(name)) {}

    void AddParameter(std::string name, AnimatorControllerParameterType type);
    void AddParameter(AnimatorControllerParameter parameter);
    const std::vector<AnimatorControllerParameter>& parameters() const { return parameters_; }

    AnimatorState& AddState(std::string name, std::shared_ptr<AnimationClip> motion = nullptr);
    AnimatorState* FindState(const std::string& name) const;
    const std::deque<std::unique_ptr<AnimatorState>>& states() const { return states_; }
    AnimatorState* defaultState() const { return defaultState_; }
    void SetDefaultState(AnimatorState& state) { defaultState_ = &state; }
    // Transitions checked before the current state's own ones, from whichever state is current.
    AnimatorStateTransition& AddAnyStateTransition(AnimatorState& destination);
    const std::deque<AnimatorStateTransition>& anyStateTransitions() const { return anyState_; }

    // Every clip the states play, each once, in state order.
    std::vector<std::shared_ptr<AnimationClip>> animationClips() const;

private:
    std::vector<AnimatorControllerParameter> parameters_;
    std::deque<std::unique_ptr<AnimatorState>> states_;
    std::deque<AnimatorStateTransition> anyState_;
    AnimatorState* defaultState_ = nullptr;
};

} // namespace Engine
