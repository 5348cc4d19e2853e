#pragma once

#include "engine/object/GameObject.h"
#include "engine/resources/Asset.h"

#include <utility>

namespace Testing {

// Runs `build` as a template build, so the components it adds wake up only after it has set
// their settings, as they do in a scene.
template <class F> Engine::GameObject* BuildWithSettings(F&& build) {
    Engine::Prefab prefab("built", [&build](Engine::GameObject* parent) { return build(parent); });
    return Engine::Instantiate(prefab);
}

} // namespace Testing
