#pragma once

#include "engine/device/Application.h"
#include "engine/runtime/FramePhase.h"
#include "engine/random/RandomSources.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/time/FramePacer.h"
#include "engine/time/FrameTimer.h"
#include "engine/time/TimeZone.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace Engine {

class Component;
class GameObject;
class HttpClient;
class PlayerPrefs;
class PreferenceStore;
class ResourceCache;

struct RuntimeConfig {
    // Real time. Null: the system clock, or a ManualClock for fixed frames.
    std::shared_ptr<Clock> clock;
    // How the frames of a whole run follow each other (FramePacer); none by default.
    FramePacing pacing;
    DeviceInfo device;
    // Root of the built-in resources.
    std::filesystem::path dataDir;
    // Seed of every random source of the run; none: a fresh one (see seed()).
    std::optional<uint64_t> seed;
    // Zone of local wall time, a name of the system's time-zone database ("UTC",
    // "Europe/Warsaw"); empty: the machine's. An unknown name is std::invalid_argument.
    std::string timeZone;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    // Open the preference store in persistentDataPath (off: an in-memory store).
    bool persistentPreferences = true;
    // Game-server base address given on the command line or in the environment (empty: none).
    std::string serverUrl;
    // Room server ("host:port") given on the command line or in the environment (empty: none).
    std::string roomServer;
    // Cross-promotion server address given on the command line or in the environment (empty: none).
    std::string crosspromoUrl;
};

// Work outside the component hooks that runs at fixed points of every frame (input, physics,
// animation, drawing, network pumps). Services of the engine register one; game code never does.
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void BeginFrame() {}       // before the fixed steps (network completions, input)
    virtual void AfterFixedUpdate() {} // each fixed step: physics and its callbacks
    virtual void Animate() {}          // after routines, before LateUpdate
    virtual void Render() {}           // after LateUpdate
    virtual void Gui() {}              // after rendering, immediate-mode interface
    virtual void EndFrame() {}         // after end-of-frame routines and removals
};

// The running game: scenes, the frame loop, time, routines and the engine services. There is one
// current runtime; constructing one makes it current, destroying it tears every scene down.
// Tests construct their own with a ManualClock and step frames.
class Runtime {
public:
    explicit Runtime(RuntimeConfig config = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool Exists();

    // Makes a runtime the current one while it lives and then brings back the one before: for
    // tests that run several games side by side in one process, stepping each inside its scope.
    // Runtimes still end in the reverse order of their making.
    class Scope {
    public:
        explicit Scope(Runtime& runtime);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Runtime* previous_;
    };

    // One frame, its length read from the clock.
    void Step();
    // Runs the quit hooks (OnApplicationQuit on every component), saves the preference store and
    // destroys every object. Called by the destructor when it has not run yet.
    void Quit();
    bool quitRequested() const { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }
    bool isQuitting() const { return quitting_; }
    // Going to the background (true) or back to the foreground (false): calls OnApplicationPause
    // on every enabled component of an active object, once per change of state.
    void SetApplicationPaused(bool paused);
    bool applicationPaused() const { return applicationPaused_; }

    const RuntimeConfig& config() const { return config_; }
    Clock& clock() const { return timer_.clock(); }
    // Frame time: deltas, the fixed step, the time scale.
    FrameTimer& timer() { return timer_; }
    const FrameTimer& timer() const { return timer_; }
    // Goes before every frame of a run; systems with I/O outside the frame register with it.
    FramePacer& pacer() { return pacer_; }
    // The run's seed: the configured one, or the fresh one picked when none was given, which
    // replays the run when given back.
    uint64_t seed() const { return random_.seed(); }
    RandomSources& random() { return random_; }
    const TimeZone& timeZone() const { return timeZone_; }
    RoutineScheduler& routines() { return routines_; }
    PreferenceStore& preferences() { return *preferences_; }
    ResourceCache& resources() { return *resources_; }
    DeviceInfo& device() { return config_.device; }
    // The client behind WebRequest, pumped as a frame system: libcurl unless another is installed
    // (tests install a scripted one before sending). Replacing it drops its pending requests.
    const std::shared_ptr<HttpClient>& http() const { return http_; }
    void SetHttpClient(std::unique_ptr<HttpClient> client);

    void AddSystem(FrameSystem* system);
    void RemoveSystem(FrameSystem* system);
    // Listeners of the frame's phases (FramePhase), told in the order added; a frame without any
    // costs one check per phase.
    void AddPhaseListener(FramePhaseListener* listener);
    void RemovePhaseListener(FramePhaseListener* listener);
    void MarkPhase(FramePhase phase, const Camera* camera = nullptr);
    // The OnGUI pass of the frame is running (the immediate-mode interface may be drawn).
    bool inGuiPass() const { return inGuiPass_; }

    // One object per type for the lifetime of this runtime (process-wide services of the game
    // that must not outlive a test's runtime). Made with T's default constructor on first use.
    template <class T> T& Local();

    // --- used by GameObject, Component and SceneManager ---
    Scene* CreationScene();
    Scene& PersistentScene() { return *persistentScene_; }
    void OnComponentAttached(Component& component);
    void OnActivated(GameObject& object);
    void OnDeactivated(GameObject& object);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void QueueDestroy(GameObject& object);
    void QueueDestroy(Component& component);
    void DestroyNow(GameObject& object);
    void KeepAcrossLoads(GameObject& object);
    // Between these, new components wait; at the end they all get Awake and OnEnable in order.
    void BeginDeferredAwake() { ++deferAwake_; }
    void EndDeferredAwake();
    // Scene state.
    struct SceneState;
    SceneState& scenes() { return *scenes_; }

private:
    struct Hooks;
    template <class F> void Call(Component& component, const char* hook, F&& call);
    void Awaken(Component& component);
    void RunPendingStarts();
    // Calls the hook on every started enabled component whose class overrides it (`which`).
    void ForEachEnabled(void (Component::*hook)(), uint8_t which, const char* name);
    void ForEachSystem(void (FrameSystem::*phase)());
    void RunFixedSteps();
    void ProcessSceneOperations();
    void ProcessDestroyQueue();
    void CompactEnabled();
    void DestroyTree(GameObject& object);
    void* LocalSlot(std::type_index type, void* (*make)(), void (*destroy)(void*));

    RuntimeConfig config_;
    FrameTimer timer_;
    FramePacer pacer_;
    RandomSources random_;
    TimeZone timeZone_;
    RoutineScheduler routines_;
    std::unique_ptr<PreferenceStore> preferences_;
    std::unique_ptr<ResourceCache> resources_;
    std::unique_ptr<SceneState> scenes_;
    std::unique_ptr<Scene> persistentScene_;
    // Each system with the number of its registration, which no later one shares.
    struct RegisteredSystem {
        FrameSystem* system;
        uint64_t registration;
    };
    std::vector<RegisteredSystem> systems_;
    uint64_t systemRegistrations_ = 0;
    std::vector<FramePhaseListener*> phaseListeners_;
    bool inGuiPass_ = false;
    std::shared_ptr<HttpClient> http_;

    std::vector<Component*> enabled_;
    bool enabledHasHoles_ = false;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<Component>> pendingAwake_; // while a scene is being built
    int deferAwake_ = 0;
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;

    struct LocalEntry {
        void* object;
        void (*destroy)(void*);
    };
    std::map<std::type_index, LocalEntry> locals_;
    std::vector<std::type_index> localOrder_;

    bool quitRequested_ = false;
    bool quitting_ = false;
    bool applicationPaused_ = false;
    bool quitDone_ = false;
    Runtime* previous_ = nullptr;

    friend class SceneManager;
};

template <class T> T& Runtime::Local() {
    return *static_cast<T*>(LocalSlot(
        typeid(T), []() -> void* { return new T(); }, [](void* p) { delete static_cast<T*>(p); }));
}

} // namespace Engine
