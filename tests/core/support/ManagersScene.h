#pragma once

#include "core/managers/ManagersContainer.h"
#include "engine/object/GameObject.h"
#include "engine/object/Type.h"
#include "tests/core/support/BuildScene.h"

#include <functional>
#include <string>

namespace CoreTesting {

// A manager of type T on a new child object of `container`, named `name` or else after T.
template <class T> T* AddManager(Engine::GameObject* container, const std::string& name = {}) {
    return Engine::GameObject::Create(name.empty() ? Engine::Type::Of<T>().Name() : name, container)
        ->template AddComponent<T>();
}

// Loads a main scene whose managers container ("Managers") holds what `fill` adds below it, as the
// game's main scene does: the container initialises its managers in tree order while the scene
// wakes.
inline Common::Managers::ManagersContainer*
LoadManagers(const std::function<void(Engine::GameObject* container)>& fill) {
    Common::Managers::ManagersContainer* container = nullptr;
    BuildScene([&] {
        Engine::GameObject* object = Engine::GameObject::Create("Managers");
        container = object->AddComponent<Common::Managers::ManagersContainer>();
        fill(object);
    });
    return container;
}

} // namespace CoreTesting
