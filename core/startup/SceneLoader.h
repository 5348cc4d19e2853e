#pragma once

#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"
#include "engine/routines/Routine.h"

#include <functional>
#include <vector>

namespace Engine {
class GameObject;
class Scene;
enum class LoadSceneMode;
} // namespace Engine

// The boot scene's loader: keeps the screen from sleeping, loads the main scene additively and
// removes the boot scene once the main scene is loaded and a simulated loading clock has reached
// 99.9 % of AvgLoadTime; the clock runs three times faster once the load is done, so a quick
// load still shows the boot scene for a while and a slow one ends it at once.
class SceneLoader : public Engine::Component {
public:
    // Build index of the scene to load.
    int BuildIndex = 1;
    // Destroyed at the end instead of unloading the boot scene.
    std::vector<Engine::Ref<Engine::GameObject>> ObjectsToDestroy;
    bool UnloadThisScene = true;
    // The simulated loading time, in seconds.
    float AvgLoadTime = 5;

    // The loading clock, in seconds.
    float time() const { return time_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnSceneLoaded(Engine::Scene* scene, Engine::LoadSceneMode mode);
    Engine::Routine AcceleratedFinish();
    void CleanUp();
    void Advance(float seconds);
    bool ReachedEnd() const;

    int _CurrentSceneIndex = -1;
    float time_ = 0;
    // Set while the accelerated finish runs; the normal clock stops then.
    std::function<void()> cleanUpAction;
};
