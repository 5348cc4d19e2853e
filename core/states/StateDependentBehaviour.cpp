/*
 * Ties an object's life to the screens it belongs to: Add attaches the component and stores the
 * permitted types, and Update compares them with the current state's type.
 */
#include "core/states/StateDependentBehaviour.h"

#include "core/states/StateMachineManager.h"
#include "engine/object/GameObject.h"

#include <algorithm>

StateDependentBehaviour* StateDependentBehaviour::Add(Engine::GameObject* object,
                                                      const std::vector<const Engine::Type*>& states) {
    auto* behaviour = object->AddComponent<StateDependentBehaviour>();
    behaviour->Init(states);
    return behaviour;
}

StateDependentBehaviour* StateDependentBehaviour::Add(Engine::GameObject* object,
                                                      const Common::Managers::States::State& state) {
    // Uses the object's runtime type, so a reference to the State base still gives the concrete
    // screen's type.
    return Add(object, {&Engine::Type::OfObject(state)});
}

void StateDependentBehaviour::Update() {
    const auto* machine = Common::Managers::Manager::Get<Common::Managers::StateMachineManager>();
    const Common::Managers::States::State* current = machine ? machine->currentState() : nullptr;
    const Engine::Type* type = current ? &Engine::Type::OfObject(*current) : nullptr;
    // A missing state machine or current state also leaves the type null, so the object goes then
    // too.
    if (!type || std::find(requiredStates.begin(), requiredStates.end(), type) == requiredStates.end()) {
        Engine::Destroy(gameObject());
    }
}
