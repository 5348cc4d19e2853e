#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Type.h"

namespace Game {

// A T on a new object named after T below the managers container.
template <class T> T* AddManager(Engine::GameObject* container) {
    return Engine::GameObject::Create(Engine::Type::Of<T>().Name(), container)->template AddComponent<T>();
}

} // namespace Game
