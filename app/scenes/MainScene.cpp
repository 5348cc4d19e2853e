#include "app/scenes/MainScene.h"

#include "ads/networks/IronSourceManager.h"
#include "ads/networks/TapjoyManager.h"
#include "app/scenes/Screens.h"
#include "core/events/registry/DataAssetsManager.h"
#include "core/managers/AutoManagersContainer.h"
#include "core/managers/CultureManager.h"
#include "core/managers/RoutineProvider.h"
#include "core/model/ModelManager.h"
#include "core/states/SceneActivator.h"
#include "core/states/StateMachineManager.h"
#include "engine/object/GameObject.h"

namespace App {

using Engine::GameObject;

namespace {

template <class T> T* AddManager(GameObject* container) {
    return GameObject::Create(Engine::Type::Of<T>().Name(), container)->template AddComponent<T>();
}

} // namespace

void BuildMainScene(Engine::Scene&) {
    // Numbers and texts are read with invariant rules before any service parses anything.
    GameObject::CreateWith<CultureManager>("CultureManager");
    GameObject::CreateWith<RoutineProvider>("RoutineProvider");
    GameObject::CreateWith<Utils::SceneActivator>("SceneActivator");

    GameObject* managers = GameObject::CreateWith<Common::Managers::AutoManagersContainer>("Managers");
    auto* stateMachine = AddManager<Common::Managers::StateMachineManager>(managers);
    AddManager<DataAssetsManager>(managers);
    AddScreenServices(managers);
    AddManager<Common::Managers::TapjoyManager>(managers);
    AddManager<Common::Managers::IronSourceManager>(managers);
    AddManager<Gameplay::ModelManager>(managers);
    AddScreens(*stateMachine);
}

} // namespace App
