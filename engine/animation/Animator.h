#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/object/Component.h"

#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// Runs an AnimatorController on its object: the animation system steps every enabled animator
// once per frame (after routines, before LateUpdate) by the frame's game time (real time with
// UpdateMode::UnscaledTime) times speed. A step enters the default state the first time, advances
// the current state, takes at most one transition (calling OnStateExit on the old state's
// behaviours and OnStateEnter on the new one's), otherwise calls OnStateUpdate, then poses the
// object with the clip. Disabling the animator (or its object) puts it back to its default state
// and parameter values. A state without a clip (or with a zero-length one) reaches normalized
// time 1 at its first step.
class Animator : public Component {
public:
    enum class UpdateMode { Normal, UnscaledTime };

    UpdateMode updateMode = UpdateMode::Normal;
    float speed = 1;

    const std::shared_ptr<AnimatorController>& runtimeAnimatorController() const { return controller_; }
    // Switches to another controller (starting over in its default state).
    void SetController(std::shared_ptr<AnimatorController> controller);

    // Parameter access by name; names the controller does not have are ignored (reads answer the
    // type's default).
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    bool HasParameter(const std::string& name) const { return values_.count(name) > 0; }

    // Switches to the named state now (exit and enter callbacks run), at `normalizedTime` when
    // given. On the current state it only moves its time (when given). Layer: 0 or -1.
    void Play(const std::string& stateName, int layer = -1,
              float normalizedTime = std::numeric_limits<float>::quiet_NaN());
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;

    // This animator's behaviour instances.
    template <class T> T* GetBehaviour() const;
    template <class T> std::vector<T*> GetBehaviours() const;

    // One step by `deltaTime` seconds (before speed). The animation system calls it every frame.
    void Evaluate(float deltaTime);
    // Back to the default state (entered at the next step) and the parameters' default values.
    void Rebind();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Value {
        AnimatorControllerParameterType type;
        float number = 0;  // float and int values
        bool flag = false; // bool and trigger values
    };
    Value* Find(const std::string& name, AnimatorControllerParameterType type);
    const Value* Find(const std::string& name, AnimatorControllerParameterType type) const;
    float StateLength(const AnimatorState& state) const;
    float StateSpeedMultiplier(const AnimatorState& state) const;
    bool ConditionsHold(const AnimatorStateTransition& transition) const;
    bool ExitTimeReached(const AnimatorStateTransition& transition, float before) const;
    const AnimatorStateTransition* ChooseTransition(float before) const;
    void Enter(AnimatorState& state, float normalizedTime);
    void Exit();
    template <class F> void Notify(const AnimatorState& state, F&& call);
    void Pose() const;

    std::shared_ptr<AnimatorController> controller_;
    std::map<std::string, Value> values_;
    struct StateBehaviours {
        const AnimatorState* state;
        std::vector<std::unique_ptr<StateMachineBehaviour>> list;
    };
    std::vector<StateBehaviours> behaviours_; // in the controller's state order
    AnimatorState* current_ = nullptr;
    float normalizedTime_ = 0;
};

template <class T> T* Animator::GetBehaviour() const {
    for (const auto& entry : behaviours_) {
        for (const auto& b : entry.list) {
            if (auto* t = dynamic_cast<T*>(b.get())) {
                return t;
            }
        }
    }
    return nullptr;
}

template <class T> std::vector<T*> Animator::GetBehaviours() const {
    std::vector<T*> found;
    for (const auto& entry : behaviours_) {
        for (const auto& b : entry.list) {
            if (auto* t = dynamic_cast<T*>(b.get())) {
                found.push_back(t);
            }
        }
    }
    return found;
}

} // namespace Engine
