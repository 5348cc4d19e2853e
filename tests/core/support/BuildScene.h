#pragma once

#include "engine/scenes/Scene.h"
#include "engine/scenes/SceneManager.h"

#include <functional>
#include <string>

namespace CoreTesting {

// Loads a scene made by `build` at once, as the game loads its scenes: the objects it creates get
// Awake together once the whole scene exists.
inline Engine::Scene* BuildScene(std::function<void()> build, const std::string& name = "Main",
                                 Engine::LoadSceneMode mode = Engine::LoadSceneMode::Additive) {
    Engine::SceneManager::RegisterScene(name, -1, [build](Engine::Scene&) { build(); });
    return Engine::SceneManager::LoadScene(name, mode);
}

} // namespace CoreTesting
