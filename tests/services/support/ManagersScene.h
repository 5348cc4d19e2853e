#pragma once

#include "core/managers/ManagersContainer.h"
#include "engine/object/GameObject.h"
#include "engine/object/Type.h"
#include "engine/scenes/SceneManager.h"

#include <functional>

namespace ServicesTesting {

// A manager of type T on a new child object of the container, named after T.
template <class T> T* AddManager(Engine::GameObject* container) {
    return Engine::GameObject::Create(Engine::Type::Of<T>().Name(), container)->template AddComponent<T>();
}

// Loads a main scene whose managers container holds what `fill` adds below it; the container
// initialises its managers while the scene wakes.
inline Common::Managers::ManagersContainer*
BuildManagers(const std::function<void(Engine::GameObject* container)>& fill) {
    Common::Managers::ManagersContainer* container = nullptr;
    Engine::SceneManager::RegisterScene("Main", -1, [&](Engine::Scene&) {
        Engine::GameObject* object = Engine::GameObject::Create("Managers");
        container = object->AddComponent<Common::Managers::ManagersContainer>();
        fill(object);
    });
    Engine::SceneManager::LoadScene("Main", Engine::LoadSceneMode::Additive);
    return container;
}

} // namespace ServicesTesting
