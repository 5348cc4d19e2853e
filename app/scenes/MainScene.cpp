#include "app/scenes/MainScene.h"

#include "core/events/registry/DataAssetsManager.h"
#include "core/managers/AutoManagersContainer.h"
#include "core/managers/CultureManager.h"
#include "core/managers/RoutineProvider.h"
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

    GameObject* managers = GameObject::CreateWith<Common::Managers::AutoManagersContainer>("Managers");
    AddManager<Common::Managers::StateMachineManager>(managers);
    AddManager<DataAssetsManager>(managers);
}

} // namespace App
