#pragma once

#include "core/managers/ManagersContainer.h"
#include "core/states/StateMachineManager.h"
#include "engine/object/GameObject.h"
#include "tests/core/support/BuildScene.h"

#include <functional>

namespace CoreTesting {

// Loads a main scene whose managers container holds the state machine on its child "States";
// `fill` adds the states below it, and whatever else the scene needs, while the scene is built.
inline Common::Managers::StateMachineManager*
BuildStateMachine(const std::function<void(Common::Managers::StateMachineManager* machine)>& fill) {
    Common::Managers::StateMachineManager* machine = nullptr;
    BuildScene([&] {
        Engine::GameObject* root = Engine::GameObject::Create("Managers");
        root->AddComponent<Common::Managers::ManagersContainer>();
        machine =
            Engine::GameObject::Create("States", root)->AddComponent<Common::Managers::StateMachineManager>();
        fill(machine);
    });
    return machine;
}

} // namespace CoreTesting
