#pragma once

#include "engine/runtime/Runtime.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

// The runtime's scenes: the loaded ones in load order, the active one and the pending loads and
// unloads. SceneManager is the public face of it.
struct Runtime::SceneState {
    struct PendingLoad {
        std::string name;
        int buildIndex;
        SceneManager::Builder builder;
        LoadSceneMode mode;
        AsyncOperationPtr operation;
        int64_t requestFrame;
    };
    struct PendingUnload {
        Scene* scene;
        AsyncOperationPtr operation;
    };

    std::vector<std::unique_ptr<Scene>> loaded;
    Scene* active = nullptr;
    Scene* building = nullptr;
    std::vector<PendingLoad> loads;
    std::vector<PendingUnload> unloads;
    Signal<Scene*, Scene*> activeSceneChanged;
    Signal<Scene*, LoadSceneMode> sceneLoaded;
    Signal<Scene*> sceneUnloaded;
};

} // namespace Engine

namespace Engine::Detail {
// Builds a pending load into a new loaded scene and raises the notifications.
Scene* ActivateScene(Runtime& runtime, Runtime::SceneState::PendingLoad& load);
// Destroys a loaded scene's objects and forgets it.
void UnloadScene(Runtime& runtime, Scene* scene);
} // namespace Engine::Detail
