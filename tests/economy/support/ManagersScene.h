#pragma once

#include "core/managers/ManagersContainer.h"
#include "engine/object/GameObject.h"
#include "engine/object/Type.h"
#include "tests/core/support/BuildScene.h"

#include <functional>

namespace EconomyTesting {

template <class T> T* AddManager(Engine::GameObject* container) {
    return Engine::GameObject::Create(Engine::Type::Of<T>().Name(), container)->template AddComponent<T>();
}

// Loads a main scene whose managers container holds what `fill` puts below it; the container
// initialises them when the scene has loaded.
inline void LoadManagers(const std::function<void(Engine::GameObject* container)>& fill) {
    CoreTesting::BuildScene([&] {
        Engine::GameObject* container = Engine::GameObject::Create("Managers");
        container->AddComponent<Common::Managers::ManagersContainer>();
        fill(container);
    });
}

} // namespace EconomyTesting
