#pragma once

#include "engine/callback/Signal.h"
#include "engine/scenes/AsyncOperation.h"
#include "engine/scenes/Scene.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {

enum class LoadSceneMode { Single, Additive };

// Scenes are C++ builder functions registered by name and build index. Loading one runs its
// builder into a new scene; the objects created there receive Awake and OnEnable together once the
// builder has finished, and then the scene-loaded notification is raised.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    // Process-wide registry of scene builders.
    static void RegisterScene(const std::string& name, int buildIndex, Builder builder);
    static bool IsRegistered(const std::string& name);
    static std::string NameOfBuildIndex(int buildIndex);

    // Asynchronous load: progress rises over the next frames and the scene activates on the
    // second frame after the call (later while allowSceneActivation is false). Answers nullptr and
    // logs an error when no scene of that name or index is registered.
    static AsyncOperationPtr LoadSceneAsync(const std::string& name,
                                            LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperationPtr LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads at once, within this call.
    static Scene* LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Unloads at the end of the frame: its objects get OnDisable and OnDestroy.
    static AsyncOperationPtr UnloadSceneAsync(Scene* scene);
    // An empty scene made at once (for tests and tools).
    static Scene* CreateScene(const std::string& name);

    static Scene* GetActiveScene();
    // Fails (answers false) for a scene that is not loaded.
    static bool SetActiveScene(Scene* scene);
    static int sceneCount();
    static Scene* GetSceneAt(int index);
    static Scene* GetSceneByName(const std::string& name);
    static Scene* GetSceneByBuildIndex(int buildIndex);
    // The loaded scenes, then the scene of objects kept across loads.
    static std::vector<Scene*> LoadedScenesWithPersistent();

    // (old active scene, new active scene); old may be null.
    static Signal<Scene*, Scene*>& activeSceneChanged();
    static Signal<Scene*, LoadSceneMode>& sceneLoaded();
    static Signal<Scene*>& sceneUnloaded();
};

} // namespace Engine
