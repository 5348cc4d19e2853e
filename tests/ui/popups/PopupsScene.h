#pragma once

#include "core/managers/ManagersContainer.h"
#include "core/states/CanvasManager.h"
#include "core/states/State.h"
#include "core/states/StateMachineManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Type.h"
#include "tests/core/support/BuildScene.h"
#include "tests/core/support/ManagersScene.h"

#include <functional>
#include <memory>

namespace PopupsTesting {

// The screen below the popups.
class Home : public Common::Managers::States::State {
public:
    void StartState(std::shared_ptr<Common::Managers::States::StartParameter>) override {}
    void UpdateState() override {}
    void FreezeState() override {}
    void UnfreezeState() override {}
    void FinishState() override {}
};

// A main scene of a canvas and a state machine whose first screen is Home; `fill` adds the
// services (below the container) and the popups (below the state machine).
inline Common::Managers::StateMachineManager*
LoadPopups(const std::function<void(Engine::GameObject* managers, Engine::GameObject* states)>& fill) {
    Common::Managers::StateMachineManager* machine = nullptr;
    CoreTesting::BuildScene([&] {
        Engine::GameObject* root = Engine::GameObject::Create("Managers");
        root->AddComponent<Common::Managers::ManagersContainer>();
        CoreTesting::AddManager<Common::Managers::CanvasManager>(root);
        machine = CoreTesting::AddManager<Common::Managers::StateMachineManager>(root);
        machine->startingState = CoreTesting::AddManager<Home>(machine->gameObject());
        fill(root, machine->gameObject());
    });
    return machine;
}

} // namespace PopupsTesting
