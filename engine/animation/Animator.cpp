/*
 * Runs one object's share of a state machine: the controller supplies states, transitions and
 * parameter defaults, while the current state, its time, the parameter values and the behaviour
 * instances are kept here. Setters merely write into the value map, and transitions read it at the
 * next Evaluate; Play switches at once. Both routes change state through Exit and then Enter.
 * Behaviour callbacks may call back into the animator, so current_ can be different, or null,
 * after they return.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"

#include <cmath>

namespace Engine {

void Animator::OnEnable() {
    AnimationSystem::Get().Register(this);
}

void Animator::OnDisable() {
    AnimationSystem::Get().Unregister(this);
    Rebind();
}

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    controller_ = std::move(controller);
    behaviours_.clear();
    if (controller_) {
        for (const auto& state : controller_->states()) {
            StateBehaviours entry{state.get(), {}};
            for (const auto& make : state->behaviourFactories) {
                // The factories run for this animator, so animators that share a controller keep
                // separate behaviour instances.
                entry.list.push_back(make());
            }
            behaviours_.push_back(std::move(entry));
        }
    }
    Rebind();
}

void Animator::Rebind() {
    // The state is dropped without OnStateExit; the next Evaluate enters the default state and
    // calls OnStateEnter.
    current_ = nullptr;
    normalizedTime_ = 0;
    values_.clear();
    if (!controller_) {
        return;
    }
    for (const auto& p : controller_->parameters()) {
        Value v{p.type};
        // Integers share the float slot, so one comparison in ConditionsHold serves both kinds.
        // Above 16777216 not every integer is exact there.
        v.number = p.type == AnimatorControllerParameterType::Int ? static_cast<float>(p.defaultInt)
                                                                  : p.defaultFloat;
        // Triggers start unset, whatever defaultBool says.
        v.flag = p.type == AnimatorControllerParameterType::Bool && p.defaultBool;
        values_[p.name] = v;
    }
}

Animator::Value* Animator::Find(const std::string& name, AnimatorControllerParameterType type) {
    auto it = values_.find(name);
    // The type has to match as well as the name: SetBool on a trigger finds nothing and changes
    // nothing.
    return it != values_.end() && it->second.type == type ? &it->second : nullptr;
}

const Animator::Value* Animator::Find(const std::string& name, AnimatorControllerParameterType type) const {
    auto it = values_.find(name);
    return it != values_.end() && it->second.type == type ? &it->second : nullptr;
}

void Animator::SetTrigger(const std::string& name) {
    if (Value* v = Find(name, AnimatorControllerParameterType::Trigger)) {
        v->flag = true;
    }
}

void Animator::ResetTrigger(const std::string& name) {
    if (Value* v = Find(name, AnimatorControllerParameterType::Trigger)) {
        v->flag = false;
    }
}

void Animator::SetBool(const std::string& name, bool value) {
    if (Value* v = Find(name, AnimatorControllerParameterType::Bool)) {
        v->flag = value;
    }
}

bool Animator::GetBool(const std::string& name) const {
    const Value* v = Find(name, AnimatorControllerParameterType::Bool);
    return v && v->flag;
}

void Animator::SetFloat(const std::string& name, float value) {
    if (Value* v = Find(name, AnimatorControllerParameterType::Float)) {
        v->number = value;
    }
}

float Animator::GetFloat(const std::string& name) const {
    const Value* v = Find(name, AnimatorControllerParameterType::Float);
    return v ? v->number : 0;
}

void Animator::SetInteger(const std::string& name, int value) {
    if (Value* v = Find(name, AnimatorControllerParameterType::Int)) {
        v->number = static_cast<float>(value);
    }
}

int Animator::GetInteger(const std::string& name) const {
    const Value* v = Find(name, AnimatorControllerParameterType::Int);
    return v ? static_cast<int>(v->number) : 0;
}

float Animator::StateLength(const AnimatorState& state) const {
    return state.motion ? state.motion->length : 0;
}

float Animator::StateSpeedMultiplier(const AnimatorState& state) const {
    if (state.speedParameter.empty()) {
        return 1;
    }
    // A name that is not a float parameter gives 0, which holds the state's time still.
    return GetFloat(state.speedParameter);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
    AnimatorStateInfo info;
    // Before the first step the default state is reported at time 0, as that is the one about to
    // be entered.
    const AnimatorState* state = current_ ? current_ : (controller_ ? controller_->defaultState() : nullptr);
    if (!state) {
        return info;
    }
    info.name = state->name;
    info.normalizedTime = current_ ? normalizedTime_ : 0;
    info.length = StateLength(*state);
    info.speed = state->speed;
    info.speedMultiplier = StateSpeedMultiplier(*state);
    info.loop = state->motion && state->motion->isLooping;
    return info;
}

template <class F> void Animator::Notify(const AnimatorState& state, F&& call) {
    // Callbacks must not call SetController, because it clears the list being walked here.
    for (auto& entry : behaviours_) {
        if (entry.state != &state) {
            continue;
        }
        for (auto& behaviour : entry.list) {
            // A behaviour may switch the state; the rest of the old state's behaviours are skipped.
            if (current_ != &state) {
                return;
            }
            call(*behaviour, GetCurrentAnimatorStateInfo());
        }
    }
}

void Animator::Enter(AnimatorState& state, float normalizedTime) {
    // Set before the callbacks, because Notify stops as soon as current_ is not the state it was
    // given.
    current_ = &state;
    normalizedTime_ = normalizedTime;
    Notify(state, [this](StateMachineBehaviour& b, const AnimatorStateInfo& info) {
        b.OnStateEnter(*this, info, 0);
    });
}

void Animator::Exit() {
    if (!current_) {
        return;
    }
    AnimatorState* leaving = current_;
    // Taken once before the callbacks, so the behaviours being left get the same picture. current_
    // still names the old state until Enter replaces it.
    AnimatorStateInfo info = GetCurrentAnimatorStateInfo();
    for (auto& entry : behaviours_) {
        if (entry.state == leaving) {
            for (auto& behaviour : entry.list) {
                behaviour->OnStateExit(*this, info, 0);
            }
        }
    }
}

void Animator::Play(const std::string& stateName, int, float normalizedTime) {
    AnimatorState* state = controller_ ? controller_->FindState(stateName) : nullptr;
    if (!state) {
        Log::Warning("Animator on " + gameObject()->GetName() + ": no state named " + stateName);
        return;
    }
    if (state == current_) {
        // NaN means that no time was given. Playing the current state runs no callbacks and,
        // without a time, changes nothing.
        if (!std::isnan(normalizedTime)) {
            normalizedTime_ = normalizedTime;
        }
        return;
    }
    Exit();
    Enter(*state, std::isnan(normalizedTime) ? 0 : normalizedTime);
}

bool Animator::ConditionsHold(const AnimatorStateTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        auto it = values_.find(c.parameter);
        // An unknown parameter blocks the transition. An empty condition list holds, which lets
        // transitions work by exit time alone.
        if (it == values_.end()) {
            return false;
        }
        const Value& v = it->second;
        bool holds = false;
        switch (c.mode) {
        case AnimatorConditionMode::If:
            holds = v.flag;
            break;
        case AnimatorConditionMode::IfNot:
            holds = !v.flag;
            break;
        case AnimatorConditionMode::Greater:
            holds = v.number > c.threshold;
            break;
        case AnimatorConditionMode::Less:
            holds = v.number < c.threshold;
            break;
        case AnimatorConditionMode::Equals:
            holds = v.number == c.threshold;
            break;
        case AnimatorConditionMode::NotEqual:
            holds = v.number != c.threshold;
            break;
        }
        if (!holds) {
            return false;
        }
    }
    return true;
}

bool Animator::ExitTimeReached(const AnimatorStateTransition& t, float before) const {
    bool looping = current_->motion && current_->motion->isLooping;
    if (!looping || t.exitTime >= 1) {
        // Measured from entry across loops: an exit time of 2.5 is reached halfway through the
        // third loop.
        return normalizedTime_ >= t.exitTime;
    }
    // Below 1 on a looping clip: that point of every loop, when the step passed it.
    float loop = std::floor(normalizedTime_ - t.exitTime);
    // With exit time 0.75, a step from 1.6 to 1.8 gives loop 1, and 1.75 lies past 1.6, so it
    // counts; the next step from 1.8 to 1.9 does not. A negative loop means the point was not
    // reached yet. If the conditions fail at that step, the transition waits for the next loop.
    return loop >= 0 && loop + t.exitTime > before;
}

const AnimatorStateTransition* Animator::ChooseTransition(float before) const {
    auto usable = [&](const AnimatorStateTransition& t) {
        // With neither an exit time nor a condition, a transition would fire at every step, so it
        // is ignored.
        if (!t.destination || (!t.hasExitTime && t.conditions.empty())) {
            return false;
        }
        return (!t.hasExitTime || ExitTimeReached(t, before)) && ConditionsHold(t);
    };
    // These come before the state's own transitions, and within a list the first usable one wins.
    for (const AnimatorStateTransition& t : controller_->anyStateTransitions()) {
        // Without the self check, a condition that stays true would enter the same state again at
        // each step.
        if ((t.canTransitionToSelf || t.destination != current_) && usable(t)) {
            return &t;
        }
    }
    for (const AnimatorStateTransition& t : current_->transitions) {
        if (usable(t)) {
            return &t;
        }
    }
    return nullptr;
}

void Animator::Evaluate(float deltaTime) {
    if (!controller_) {
        return;
    }
    if (!current_) {
        AnimatorState* start = controller_->defaultState();
        if (!start) {
            return;
        }
        Enter(*start, 0);
        // OnStateEnter may disable the animator, and the Rebind that follows clears the state.
        if (!current_) {
            return;
        }
    }
    float before = normalizedTime_;
    float step = deltaTime * speed * current_->speed * StateSpeedMultiplier(*current_);
    float length = StateLength(*current_);
    if (length > 0) {
        // Time is counted in clip lengths: a step of 0.02 seconds in a 0.5 second clip adds 0.04.
        normalizedTime_ += step / length;
    } else if (step > 0) {
        // Time 1 satisfies exit times up to 1 at once, while a paused step of 0 leaves it alone. A
        // later time set by Play is kept.
        normalizedTime_ = std::max(normalizedTime_, 1.0f);
    }
    if (const AnimatorStateTransition* t = ChooseTransition(before)) {
        for (const AnimatorCondition& c : t->conditions) {
            // Uses up the triggers of the transition taken; for other parameter types this does
            // nothing. It happens before the callbacks, so a trigger they set lasts until a later
            // step.
            ResetTrigger(c.parameter);
        }
        AnimatorState* next = t->destination;
        Exit();
        Enter(*next, 0);
    } else {
        AnimatorState& state = *current_;
        Notify(state, [this](StateMachineBehaviour& b, const AnimatorStateInfo& info) {
            b.OnStateUpdate(*this, info, 0);
        });
    }
    // After a transition this already shows the new state at its start.
    Pose();
}

void Animator::Pose() const {
    if (!current_ || !current_->motion || !current_->motion->sample) {
        return;
    }
    const AnimationClip& clip = *current_->motion;
    // A looping clip at 2.25 is posed at 0.25; other clips hold their last pose once past 1.
    float fraction =
        clip.isLooping ? normalizedTime_ - std::floor(normalizedTime_) : std::min(normalizedTime_, 1.0f);
    // Negative speed can take the time of a clip that does not loop below 0; the sampler then gets
    // its first pose.
    clip.sample(*gameObject(), std::max(fraction, 0.0f));
}

} // namespace Engine
