/*
 * Keeps a process-wide table of scene builders and turns its entries into live scenes, at once or
 * through a queue. LoadScene calls Detail::ActivateScene directly, while the async calls only
 * append to the loads and unloads lists in SceneState. Activation builds the scene with Awake
 * deferred, makes it active if the mode or the lack of an active scene calls for it, then
 * completes the operation and raises sceneLoaded. The table does not depend on a runtime, but the
 * scenes, queues and signals belong to the current one.
 */
#include "engine/scenes/SceneManager.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/SceneState.h"
#include "engine/time/Time.h"

#include <map>

namespace Engine {
namespace {

struct RegisteredScene {
    int buildIndex;
    SceneManager::Builder builder;
};

// A function-local static is built on first use, so scenes can be registered during static
// initialisation whatever the order of the files.
std::map<std::string, RegisteredScene>& registry() {
    static std::map<std::string, RegisteredScene> scenes;
    return scenes;
}

Runtime::SceneState& state() {
    return Runtime::Current().scenes();
}

} // namespace

void SceneManager::RegisterScene(const std::string& name, int buildIndex, Builder builder) {
    // Registering a name again replaces its entry; loads already queued keep the builder they
    // copied.
    registry()[name] = RegisteredScene{buildIndex, std::move(builder)};
}

bool SceneManager::IsRegistered(const std::string& name) {
    return registry().count(name) > 0;
}

std::string SceneManager::NameOfBuildIndex(int buildIndex) {
    // The map is ordered by name, so when two scenes share a build index the first name in string
    // order wins.
    for (auto& [name, scene] : registry()) {
        if (scene.buildIndex == buildIndex) {
            return name;
        }
    }
    return {};
}

AsyncOperationPtr SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    auto it = registry().find(name);
    if (it == registry().end()) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    state().loads.push_back(
        {name, it->second.buildIndex, it->second.builder, mode, operation, Time::frameCount()});
    return operation;
}

AsyncOperationPtr SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    std::string name = NameOfBuildIndex(buildIndex);
    if (name.empty()) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded because it has not been registered");
        return nullptr;
    }
    return LoadSceneAsync(name, mode);
}

Scene* SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    auto it = registry().find(name);
    if (it == registry().end()) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered");
        return nullptr;
    }
    Runtime::SceneState::PendingLoad load{name,
                                          it->second.buildIndex,
                                          it->second.builder,
                                          mode,
                                          std::make_shared<AsyncOperation>(),
                                          Time::frameCount()};
    return Detail::ActivateScene(Runtime::Current(), load);
}

AsyncOperationPtr SceneManager::UnloadSceneAsync(Scene* scene) {
    auto operation = std::make_shared<AsyncOperation>();
    if (!scene || !scene->isLoaded()) {
        Log::Error("Unloading a scene that is not loaded");
        // The caller gets a completed operation rather than null, so waiting on it ends at once.
        operation->Complete();
        return operation;
    }
    state().unloads.push_back({scene, operation});
    return operation;
}

// No builder runs and no signal is raised; the scene counts as loaded at once but is not made
// active.
Scene* SceneManager::CreateScene(const std::string& name) {
    auto& s = state();
    s.loaded.push_back(std::make_unique<Scene>(name, -1));
    Scene* scene = s.loaded.back().get();
    scene->loaded_ = true;
    return scene;
}

Scene* SceneManager::GetActiveScene() {
    return state().active;
}

bool SceneManager::SetActiveScene(Scene* scene) {
    auto& s = state();
    if (!scene || !scene->isLoaded() || scene == &Runtime::Current().PersistentScene()) {
        return false;
    }
    if (scene == s.active) {
        return true;
    }
    Scene* old = s.active;
    // Assigned before the signal, so a handler that asks for the active scene gets the new one.
    s.active = scene;
    s.activeSceneChanged.Raise(old, scene);
    return true;
}

int SceneManager::sceneCount() {
    return static_cast<int>(state().loaded.size());
}

Scene* SceneManager::GetSceneAt(int index) {
    auto& loaded = state().loaded;
    return index >= 0 && index < static_cast<int>(loaded.size()) ? loaded[static_cast<size_t>(index)].get()
                                                                 : nullptr;
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
    for (auto& scene : state().loaded) {
        if (scene->name() == name) {
            return scene.get();
        }
    }
    return nullptr;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) {
    for (auto& scene : state().loaded) {
        if (scene->buildIndex() == buildIndex) {
            return scene.get();
        }
    }
    return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenesWithPersistent() {
    std::vector<Scene*> scenes;
    for (auto& scene : state().loaded) {
        scenes.push_back(scene.get());
    }
    scenes.push_back(&Runtime::Current().PersistentScene());
    return scenes;
}

Signal<Scene*, Scene*>& SceneManager::activeSceneChanged() {
    return state().activeSceneChanged;
}
Signal<Scene*, LoadSceneMode>& SceneManager::sceneLoaded() {
    return state().sceneLoaded;
}
Signal<Scene*>& SceneManager::sceneUnloaded() {
    return state().sceneUnloaded;
}

// The scene internals that loading and unloading change.
struct SceneAccess {
    static std::vector<std::unique_ptr<GameObject>>& roots(Scene& scene) { return scene.roots_; }
    static void SetLoaded(Scene& scene, bool loaded) { scene.loaded_ = loaded; }
};

namespace Detail {

Scene* ActivateScene(Runtime& runtime, Runtime::SceneState::PendingLoad& load) {
    auto& s = runtime.scenes();
    if (load.mode == LoadSceneMode::Single) {
        // Unloads from the back. With A, B and C loaded and C active, removing C makes A active
        // and raises (C, A); removing B raises no change of active scene, and removing A leaves
        // none active, so the new scene is later announced with a null old scene.
        while (!s.loaded.empty()) {
            UnloadScene(runtime, s.loaded.back().get());
        }
    }
    s.loaded.push_back(std::make_unique<Scene>(load.name, load.buildIndex));
    Scene* scene = s.loaded.back().get();

    // Kept and put back after the build, so a builder that loads another scene continues with its
    // own as the one being built.
    Scene* outer = s.building;
    s.building = scene;
    runtime.BeginDeferredAwake();
    try {
        load.builder(*scene);
    } catch (const std::exception& e) {
        // A builder that throws a std::exception does not cancel the load: the scene stays with
        // whatever was created before the throw, and the deferral begun above is still ended.
        Log::Error("Exception while building scene '" + load.name + "': " + e.what());
    }
    s.building = outer;
    // Must come before the deferred Awake calls, so that an Awake can already make this scene
    // active.
    SceneAccess::SetLoaded(*scene, true);
    runtime.EndDeferredAwake();

    if (load.mode == LoadSceneMode::Single || !s.active) {
        SceneManager::SetActiveScene(scene);
    }
    load.operation->Complete();
    s.sceneLoaded.Raise(scene, load.mode);
    return scene;
}

void UnloadScene(Runtime& runtime, Scene* scene) {
    auto& s = runtime.scenes();
    auto it =
        std::find_if(s.loaded.begin(), s.loaded.end(), [scene](const auto& p) { return p.get() == scene; });
    // Up to here the pointer is only compared, not followed, so a scene that is already gone, such
    // as one queued for unloading twice, is ignored.
    if (it == s.loaded.end()) {
        return;
    }
    auto& roots = SceneAccess::roots(*scene);
    // The loop ends only because DestroyNow takes the object out of the roots.
    while (!roots.empty()) {
        runtime.DestroyNow(*roots.back());
    }
    SceneAccess::SetLoaded(*scene, false);
    // Keeps the scene alive until this function returns, so handlers of both signals can still
    // read it; they must not store the pointer. The move leaves a null slot, which the erase looks
    // for.
    std::unique_ptr<Scene> owned = std::move(*it);
    s.loaded.erase(std::find(s.loaded.begin(), s.loaded.end(), nullptr));
    if (s.active == scene) {
        // The scene loaded earliest takes over; when none is left, no change is signalled.
        s.active = s.loaded.empty() ? nullptr : s.loaded.front().get();
        if (s.active) {
            s.activeSceneChanged.Raise(scene, s.active);
        }
    }
    s.sceneUnloaded.Raise(scene);
}

} // namespace Detail
} // namespace Engine
