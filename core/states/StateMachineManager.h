#pragma once

#include "core/managers/Manager.h"
#include "core/states/StartParameter.h"
#include "core/states/State.h"
#include "engine/object/EngineObject.h"
#include "engine/object/GameObject.h"
#include "engine/object/Type.h"

#include <deque>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Common::Managers {

// Owns the single stack of screens. Requests (push, pop, set, pop-until) are queued and applied
// once per frame in the after-update phase, in request order; requests made while they are being
// applied join the same pass. The top state is then updated once.
class StateMachineManager : public Manager {
public:
    struct Transition {
        enum class Mode { POP = 0, PUSH = 1 };
        Mode mode = Mode::POP;
        // PUSH: the state type to push; POP: the type to pop until, or null for a single pop.
        const Engine::Type* targetType = nullptr;
        // PUSH only.
        std::shared_ptr<States::StartParameter> startParameter;
    };

    // Pushed first; none leaves the stack empty.
    Engine::Ref<States::State> startingState;
    // Call PrepareState on every state at registration.
    bool prepareStates = false;
    // Release unreferenced assets at start.
    bool unloadUnusedAssets = true;

    // A state the machine adds at start when the tree holds none of its exact type.
    struct DefaultState {
        const Engine::Type* type = nullptr;
        std::function<States::State*(Engine::GameObject& object)> add;
    };
    // Set by the game's assembly (game/): the states added when missing, each on a child named
    // after its type and registered after the tree's own in this order (the developer tests
    // screen), and what runs last at start (the developer-mode behaviour is made there).
    std::vector<DefaultState> defaultStates;
    std::function<void()> onInitialised;
    template <class T> void AddDefaultState() {
        defaultStates.push_back({&Engine::Type::Of<T>(), [](Engine::GameObject& object) -> States::State* {
                                     return object.AddComponent<T>();
                                 }});
    }

    // A pop followed by a push.
    virtual void SetState(const Engine::Type& stateType,
                          std::shared_ptr<States::StartParameter> startParameter = nullptr);
    template <class T> void SetState(std::shared_ptr<States::StartParameter> startParameter = nullptr) {
        SetState(Engine::Type::Of<T>(), std::move(startParameter));
    }
    virtual void PushState(const Engine::Type& stateType,
                           std::shared_ptr<States::StartParameter> startParameter = nullptr);
    template <class T> void PushState(std::shared_ptr<States::StartParameter> startParameter = nullptr) {
        PushState(Engine::Type::Of<T>(), std::move(startParameter));
    }
    virtual void PopState();
    // Pops until the current state is a `stateType`; warns when the stack runs empty first.
    void PopStatesUntil(const Engine::Type& stateType);
    template <class T> void PopStatesUntil() { PopStatesUntil(Engine::Type::Of<T>()); }

    virtual bool IsCurrentStateA(const Engine::Type& type) const;
    template <class T> bool IsCurrentStateA() const { return IsCurrentStateA(Engine::Type::Of<T>()); }

    States::State* currentState() const { return currentState_; }
    // The state registered under exactly that type, else the first registered state deriving from
    // it; throws ConfigurationException when there is none.
    States::State* GetStateInstance(const Engine::Type& stateType) const;
    template <class T> T* GetStateInstance() const {
        return dynamic_cast<T*>(GetStateInstance(Engine::Type::Of<T>()));
    }
    bool ContainsState(const Engine::Type& stateType) const { return FindState(stateType) != nullptr; }
    template <class T> bool ContainsState() const { return ContainsState(Engine::Type::Of<T>()); }
    bool IsStateInStack(const Engine::Type& stateType) const;
    // Finishes the current state and empties the stack and the queue; no state is current after.
    void Reset();

protected:
    void Init() override;
    void LateUpdate() override;

private:
    void RegisterStates();
    void Register(States::State& state);
    States::State* FindState(const Engine::Type& stateType) const;
    void Apply(const Transition& transition);
    void ApplyPush(const Transition& transition);
    void ApplyPop();
    void ApplyPopUntil(const Engine::Type& stateType);

    std::unordered_map<const Engine::Type*, States::State*> statesDictionary;
    std::vector<States::State*> registrationOrder;
    std::vector<States::State*> stackedStates;
    States::State* currentState_ = nullptr;
    std::deque<Transition> transitions;
};

} // namespace Common::Managers
