/*
 * Runs a stack of screens whose changes are deferred. Push and pop requests only append to a
 * queue; the LateUpdate pass takes them out in order and hands each to a push, a single pop or a
 * pop-until, which call the states' start, freeze, unfreeze and finish hooks. Registration at Init
 * fills a map by exact type and a list in registration order, and lookups use both. Between
 * transitions the current state is the top of the stack, or null when the stack is empty.
 */
#include "core/states/StateMachineManager.h"

#include "core/managers/ConfigurationException.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"

#include <algorithm>
#include <utility>

namespace Common::Managers {

using States::State;

void StateMachineManager::Init() {
    RegisterStates();
    // Requests queued before this point are dropped, so the starting state is the first transition
    // to be applied.
    stackedStates.clear();
    transitions.clear();
    if (unloadUnusedAssets) {
        Engine::Resources::UnloadUnusedAssets();
    }
    if (State* starting = startingState.Get()) {
        // Queued by type rather than started here: it starts in the next LateUpdate, as the
        // registered instance of that type, and whatever onInitialised requests comes after it.
        transitions.push_back({Transition::Mode::PUSH, &Engine::Type::OfObject(*starting), nullptr});
    }
    if (onInitialised) {
        onInitialised();
    }
}

void StateMachineManager::RegisterStates() {
    statesDictionary.clear();
    registrationOrder.clear();
    for (State* state : gameObject()->GetComponentsInChildren<State>(false)) {
        Register(*state);
        if (prepareStates) {
            state->PrepareState();
        }
    }
    for (const DefaultState& missing : defaultStates) {
        // The check is by exact type, so a state in the tree that merely derives from the default
        // type does not stop the default from being added.
        if (!statesDictionary.contains(missing.type)) {
            Engine::GameObject* object = Engine::GameObject::Create(missing.type->Name());
            object->SetParent(gameObject(), true);
            Register(*missing.add(*object));
        }
    }
}

void StateMachineManager::Register(State& state) {
    const Engine::Type& type = Engine::Type::OfObject(state);
    // The key is the address of the Type object. Throwing on a duplicate before the list is
    // touched keeps the map and registrationOrder holding the same states.
    if (!statesDictionary.emplace(&type, &state).second) {
        throw ConfigurationException("Duplicated state of type " + type.FullName() +
                                     " was found inside the state manager hierarchy!");
    }
    registrationOrder.push_back(&state);
}

// --- requests ---

void StateMachineManager::SetState(const Engine::Type& stateType,
                                   std::shared_ptr<States::StartParameter> startParameter) {
    // These are two separate transitions, so the state below the popped one is unfrozen and then
    // frozen again before the new one starts. With an empty stack the pop does nothing.
    PopState();
    PushState(stateType, std::move(startParameter));
}

void StateMachineManager::PushState(const Engine::Type& stateType,
                                    std::shared_ptr<States::StartParameter> startParameter) {
    transitions.push_back({Transition::Mode::PUSH, &stateType, std::move(startParameter)});
}

void StateMachineManager::PopState() {
    transitions.push_back({Transition::Mode::POP, nullptr, nullptr});
}

void StateMachineManager::PopStatesUntil(const Engine::Type& stateType) {
    transitions.push_back({Transition::Mode::POP, &stateType, nullptr});
}

// --- queries ---

bool StateMachineManager::IsCurrentStateA(const Engine::Type& type) const {
    return currentState_ && type.IsInstance(currentState_);
}

State* StateMachineManager::FindState(const Engine::Type& stateType) const {
    if (auto exact = statesDictionary.find(&stateType); exact != statesDictionary.end()) {
        return exact->second;
    }
    // Reached when the exact type is not registered. If several registered states match a base
    // type, the earliest registered one wins.
    auto derived = std::find_if(registrationOrder.begin(), registrationOrder.end(),
                                [&stateType](const State* state) { return stateType.IsInstance(state); });
    return derived != registrationOrder.end() ? *derived : nullptr;
}

State* StateMachineManager::GetStateInstance(const Engine::Type& stateType) const {
    if (State* state = FindState(stateType)) {
        return state;
    }
    throw ConfigurationException("Requested use of nonexisting state: " + stateType.FullName());
}

bool StateMachineManager::IsStateInStack(const Engine::Type& stateType) const {
    State* state = FindState(stateType);
    // A state pushed for the first time is not stacked until its StartState ends, so this answers
    // false for it during that call although it is already current.
    return state && std::find(stackedStates.begin(), stackedStates.end(), state) != stackedStates.end();
}

void StateMachineManager::Reset() {
    if (currentState_) {
        // Finished before the queue is cleared, so requests made by the finishing state are
        // dropped as well.
        currentState_->FinishState();
    }
    stackedStates.clear();
    transitions.clear();
    currentState_ = nullptr;
}

// --- the transition pass ---

void StateMachineManager::LateUpdate() {
    while (!transitions.empty()) {
        // Taken off the queue before it is applied: a transition that throws is not retried, while
        // those behind it stay queued for the next pass.
        Transition transition = std::move(transitions.front());
        transitions.pop_front();
        Apply(transition);
    }
    if (currentState_) {
        currentState_->UpdateState();
    }
}

void StateMachineManager::Apply(const Transition& transition) {
    if (transition.mode == Transition::Mode::PUSH) {
        ApplyPush(transition);
    } else if (transition.targetType) {
        ApplyPopUntil(*transition.targetType);
    } else {
        ApplyPop();
    }
}

void StateMachineManager::ApplyPush(const Transition& transition) {
    // Looked up before the current state is frozen, so that a failed push leaves the stack as it
    // was: the current state stays current, unfrozen, and is updated again from the next frame.
    State* state = GetStateInstance(*transition.targetType);
    if (currentState_) {
        currentState_->FreezeState();
    }
    // Set before StartState, so that a starting state already sees itself as the current one.
    currentState_ = state;
    // One line per screen, so that a headless run can be followed from its log.
    Engine::Log::Info("Screen started: " + state->GetType().FullName());
    try {
        state->StartState(transition.startParameter);
    } catch (...) {
        // Still current, so it is stacked too: a later pop finishes it and unfreezes the one below.
        stackedStates.push_back(state);
        throw;
    }
    stackedStates.push_back(state);
}

void StateMachineManager::ApplyPop() {
    if (!currentState_) {
        return;
    }
    currentState_->FinishState();
    stackedStates.pop_back();
    currentState_ = stackedStates.empty() ? nullptr : stackedStates.back();
    if (currentState_) {
        currentState_->UnfreezeState();
    }
}

// With A, B, C stacked and A requested, C is finished, B is unfrozen and finished in turn, and A
// is unfrozen and kept. Nothing is popped when the current state already matches.
void StateMachineManager::ApplyPopUntil(const Engine::Type& stateType) {
    for (;;) {
        if (currentState_ && stateType.IsInstance(currentState_)) {
            return;
        }
        if (stackedStates.empty()) {
            Engine::Log::Warning("Popped, but couldn't get to " + stateType.FullName() + "!");
            return;
        }
        ApplyPop();
    }
}

} // namespace Common::Managers
