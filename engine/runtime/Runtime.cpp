/*
 * Runs the engine's frame and the life cycle of its components. Step goes through scene loads,
 * starts, fixed steps, the update, render and GUI passes, routines, unloads and removals in a
 * fixed order. A component is awoken, entered in enabled_ and started before its frame hooks are
 * called; removal disables it, calls OnDestroy if it was awoken, then frees it. Hooks can change
 * the lists being walked, so the loops use copies, index bounds or slots set to null. The
 * constructor makes its runtime the current one and the destructor restores the one before.
 */
#include "engine/runtime/Runtime.h"

#include "engine/device/DeviceId.h"
#include "engine/log/Log.h"
#include "engine/net/CurlHttpClient.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/HierarchyVersion.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/RunPreferences.h"
#include "engine/resources/ResourceCache.h"
#include "engine/runtime/SceneState.h"
#include "engine/transform/Transform.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <utility>

namespace Engine {
namespace {
Runtime* current = nullptr;

// Stores the clock it makes in the config as well, because the pacer's initialiser reads
// config_.clock. That needs timer_ to be initialised before pacer_.
std::shared_ptr<Clock> ClockOf(RuntimeConfig& config) {
    if (!config.clock) {
        if (config.pacing.mode == FramePacing::Mode::FixedFrames) {
            config.clock = std::make_shared<ManualClock>();
        } else {
            config.clock = std::make_shared<SystemClock>();
        }
    }
    return config.clock;
}

// An unknown name throws out of the initialiser list, before the constructor body has changed the
// current runtime.
TimeZone ZoneOf(const std::string& name) {
    if (name.empty()) {
        return TimeZone();
    }
    std::optional<TimeZone> zone = TimeZone::Named(name);
    if (!zone) {
        throw std::invalid_argument("Unknown time zone \"" + name + "\"");
    }
    return *zone;
}
} // namespace

Runtime::Runtime(RuntimeConfig config)
    : config_(std::move(config)),
      timer_(ClockOf(config_), config_.fixedDeltaTime, config_.maximumDeltaTime),
      pacer_(config_.clock, config_.pacing), random_(config_.seed ? *config_.seed : RandomSources::FreshSeed()),
      timeZone_(ZoneOf(config_.timeZone)),
      scenes_(std::make_unique<SceneState>()) {
    // Runtimes nest, each remembering the one it replaced, so they must end in the reverse order
    // of their making.
    previous_ = current;
    current = this;
    // Filled in first, as the preferences and the device id below are both opened from this path.
    if (config_.device.persistentDataPath.empty()) {
        config_.device.persistentDataPath = DefaultPersistentDataPath(config_.device.identifier);
    }
    if (config_.dataDir.empty()) {
        config_.dataDir = GAME_DATA_DIR;
    }
    if (config_.persistentPreferences) {
        // First: it moves a data folder that is a file out of the way.
        preferences_ = OpenRunPreferences(config_.device.persistentDataPath, clock().UtcNow());
        if (config_.device.deviceUniqueIdentifier.empty()) {
            config_.device.deviceUniqueIdentifier =
                LoadOrCreateDeviceId(config_.device.persistentDataPath, clock().UtcNow());
        }
    } else {
        if (config_.device.deviceUniqueIdentifier.empty()) {
            config_.device.deviceUniqueIdentifier = "test-device";
        }
        preferences_ = std::make_unique<PreferenceStore>(std::filesystem::path());
    }
    resources_ = std::make_unique<ResourceCache>(config_.dataDir);
    // Kept apart from scenes_->loaded, so work on the loaded scenes passes it by and Quit has to
    // empty it separately.
    persistentScene_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    persistentScene_->loaded_ = true;
    // Objects made before any scene load land in an untitled scene, as in an empty project.
    scenes_->loaded.push_back(std::make_unique<Scene>("", -1));
    scenes_->loaded.back()->loaded_ = true;
    scenes_->active = scenes_->loaded.back().get();
    SetHttpClient(std::make_unique<CurlHttpClient>());
}

Runtime::~Runtime() {
    if (!quitDone_) {
        Quit();
    }
    routines_.Clear();
    // Locals end in the reverse order of their making, so one can still use those made before it.
    // The current runtime is reset only afterwards, because a local's destructor may ask for it,
    // as MainThreadDispatcher's does to unregister.
    for (auto it = localOrder_.rbegin(); it != localOrder_.rend(); ++it) {
        LocalEntry& entry = locals_.at(*it);
        entry.destroy(entry.object);
    }
    locals_.clear();
    current = previous_;
}

Runtime& Runtime::Current() {
    if (!current) {
        throw std::logic_error("No engine runtime is running");
    }
    return *current;
}

bool Runtime::Exists() {
    return current != nullptr;
}

// Makes another runtime current until the scope ends, then puts back whichever was current before.
Runtime::Scope::Scope(Runtime& runtime) : previous_(current) {
    current = &runtime;
}

Runtime::Scope::~Scope() {
    current = previous_;
}

void* Runtime::LocalSlot(std::type_index type, void* (*make)(), void (*destroy)(void*)) {
    auto it = locals_.find(type);
    if (it != locals_.end()) {
        return it->second.object;
    }
    // Made before it is entered: if the maker asks for another local, that one is listed first and
    // so is destroyed later than the object that uses it.
    void* object = make();
    locals_.emplace(type, LocalEntry{object, destroy});
    localOrder_.push_back(type);
    return object;
}

void Runtime::AddSystem(FrameSystem* system) {
    const auto same = [system](const RegisteredSystem& entry) { return entry.system == system; };
    // Adding a system twice keeps its first registration, so it runs once in a phase.
    if (std::find_if(systems_.begin(), systems_.end(), same) == systems_.end()) {
        systems_.push_back({system, ++systemRegistrations_});
    }
}

void Runtime::RemoveSystem(FrameSystem* system) {
    std::erase_if(systems_, [system](const RegisteredSystem& entry) { return entry.system == system; });
}

void Runtime::AddPhaseListener(FramePhaseListener* listener) {
    if (std::find(phaseListeners_.begin(), phaseListeners_.end(), listener) == phaseListeners_.end()) {
        phaseListeners_.push_back(listener);
    }
}

void Runtime::RemovePhaseListener(FramePhaseListener* listener) {
    std::erase(phaseListeners_, listener);
}

void Runtime::MarkPhase(FramePhase phase, const Camera* camera) {
    if (phaseListeners_.empty()) {
        return;
    }
    // Through a copy, as a listener may remove itself or another.
    const std::vector<FramePhaseListener*> listeners(phaseListeners_);
    for (FramePhaseListener* listener : listeners) {
        // A listener removed by an earlier one may already be gone, so the live list is checked
        // before the call. One added meanwhile is first told of the next phase.
        if (std::find(phaseListeners_.begin(), phaseListeners_.end(), listener) != phaseListeners_.end()) {
            listener->OnFramePhase(phase, camera);
        }
    }
}

void Runtime::ForEachSystem(void (FrameSystem::*phase)()) {
    // Through a copy, as a phase may add or remove systems; one removed meanwhile (its owner may be
    // gone with it) is skipped, one added meanwhile waits for the next phase. A system is known by
    // its registration, not its address alone: one added in the place in memory of one ended in
    // this phase is a new system.
    const std::vector<RegisteredSystem> systems(systems_);
    for (const RegisteredSystem& entry : systems) {
        const auto still = [&entry](const RegisteredSystem& current) {
            return current.registration == entry.registration;
        };
        if (std::find_if(systems_.begin(), systems_.end(), still) != systems_.end()) {
            (entry.system->*phase)();
        }
    }
}

void Runtime::SetHttpClient(std::unique_ptr<HttpClient> client) {
    // The old client is taken off both lists before the assignment frees it; otherwise they would
    // keep a dangling pointer.
    if (http_) {
        RemoveSystem(http_.get());
        pacer_.RemoveIo(http_.get());
    }
    http_ = std::move(client);
    AddSystem(http_.get());
    pacer_.AddIo(http_.get());
}

// --- component life cycle ---

template <class F> void Runtime::Call(Component& component, const char* hook, F&& call) {
    // A hook that throws is logged and abandoned, and the frame goes on with the next component.
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error("Exception in " + component.GetType().FullName() + "." + hook + ": " + e.what());
    } catch (...) {
        Log::Error("Exception in " + component.GetType().FullName() + "." + hook + ": unknown exception");
    }
}

void Runtime::OnComponentAttached(Component& component) {
    if (!component.gameObject_->activeInHierarchy()) {
        return;
    }
    // While awakening is deferred the component only queues; EndDeferredAwake wakes the batch. On
    // an inactive object it isn't queued at all, and OnActivated picks it up later.
    if (deferAwake_ > 0) {
        pendingAwake_.emplace_back(&component);
    } else {
        Awaken(component);
    }
}

// Serves first awakening and later reactivation alike: Awake runs once in a component's life,
// while the enabling below can happen again.
void Runtime::Awaken(Component& component) {
    if (!component.awoken_) {
        component.awoken_ = true;
        Call(component, "Awake", [&] { component.Awake(); });
    }
    // Checked after Awake, which may itself have disabled or destroyed the component or
    // deactivated its object.
    if (component.enabled_ && !component.destroyed_ && component.gameObject_->activeInHierarchy()) {
        EnableComponent(component);
    }
}

void Runtime::EnableComponent(Component& component) {
    if (component.onEnableCalled_) {
        return;
    }
    // Set before the hook runs, so a second call made from inside OnEnable returns at once.
    component.onEnableCalled_ = true;
    component.updateSlot_ = static_cast<long>(enabled_.size());
    enabled_.push_back(&component);
    // Start is queued at most once at a time, and not again after it has run, however often the
    // component is disabled and enabled.
    if (!component.started_ && !component.startQueued_) {
        component.startQueued_ = true;
        pendingStart_.emplace_back(&component);
    }
    Call(component, "OnEnable", [&] { component.OnEnable(); });
}

void Runtime::DisableComponent(Component& component) {
    if (!component.onEnableCalled_) {
        return;
    }
    component.onEnableCalled_ = false;
    if (component.updateSlot_ >= 0) {
        // The slot is emptied rather than erased, as a pass may be walking enabled_ by index and
        // other components remember their positions.
        enabled_[static_cast<size_t>(component.updateSlot_)] = nullptr;
        component.updateSlot_ = -1;
        enabledHasHoles_ = true;
    }
    Call(component, "OnDisable", [&] { component.OnDisable(); });
}

void Runtime::OnActivated(GameObject& object) {
    // Components attached while the object was inactive wake now.
    std::vector<Ref<Component>> components;
    for (auto& c : object.components_) {
        components.emplace_back(c.get());
    }
    for (auto& ref : components) {
        Component* c = ref.Get();
        // An earlier component's hook may have destroyed this one or deactivated the object again.
        if (!c || c->destroyed_ || !object.activeInHierarchy()) {
            continue;
        }
        if (!c->awoken_ && deferAwake_ > 0) {
            pendingAwake_.emplace_back(c);
        } else {
            Awaken(*c);
        }
    }
}

void Runtime::OnDeactivated(GameObject& object) {
    std::vector<Ref<Component>> components;
    for (auto& c : object.components_) {
        components.emplace_back(c.get());
    }
    for (auto& ref : components) {
        if (Component* c = ref.Get()) {
            // Deactivation ends the component's routines; DisableComponent alone leaves them
            // running.
            routines_.StopAll(c);
            DisableComponent(*c);
        }
    }
}

void Runtime::EndDeferredAwake() {
    // Deferrals nest: with two open, the first call brings the count to 1 and wakes nothing, and
    // the second wakes the batch.
    if (--deferAwake_ > 0) {
        return;
    }
    auto batch = std::move(pendingAwake_);
    pendingAwake_.clear();
    for (auto& ref : batch) {
        Component* c = ref.Get();
        // Tested again because an Awake earlier in the batch may have woken, destroyed or
        // deactivated this component.
        if (c && !c->awoken_ && !c->destroyed_ && c->gameObject_->activeInHierarchy()) {
            Awaken(*c);
        }
    }
}

void Runtime::RunPendingStarts() {
    // Repeats until the queue stays empty, so a component enabled by another's Start is started in
    // this same call.
    while (!pendingStart_.empty()) {
        auto batch = std::move(pendingStart_);
        pendingStart_.clear();
        for (auto& ref : batch) {
            Component* c = ref.Get();
            if (!c) {
                continue;
            }
            // Cleared before the test below, or a component skipped here could never be queued
            // again.
            c->startQueued_ = false;
            if (c->started_ || c->destroyed_ || !c->IsActiveAndEnabled()) {
                continue; // queued again when it is next enabled
            }
            c->started_ = true;
            Call(*c, "Start", [c] { c->Start(); });
        }
    }
}

void Runtime::ForEachEnabled(void (Component::*hook)(), uint8_t which, const char* name) {
    // The count is fixed beforehand, so components enabled during the pass are left out. The index
    // stays valid when enabled_ grows, where an iterator might not.
    size_t count = enabled_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = enabled_[i];
        // Skips emptied slots, components whose Start hasn't run and those whose hook mask lacks
        // this pass.
        if (c && c->started_ && (c->frameHooks_ & which)) {
            Call(*c, name, [c, hook] { (c->*hook)(); });
        }
    }
}

void Runtime::SetApplicationPaused(bool paused) {
    if (paused == applicationPaused_) {
        return;
    }
    applicationPaused_ = paused;
    // Collected first, as a handler may enable, disable or destroy components; each is checked
    // again before its call.
    std::vector<Ref<Component>> receivers;
    for (Component* c : enabled_) {
        if (c) {
            receivers.emplace_back(c);
        }
    }
    for (auto& ref : receivers) {
        if (Component* c = ref.Get(); c && c->IsActiveAndEnabled()) {
            Call(*c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
        }
    }
}

// Must not run while a pass is walking enabled_. With slots 0 and 2 in use and 1 empty, the
// component at 2 moves to 1 and its updateSlot_ follows.
void Runtime::CompactEnabled() {
    if (!enabledHasHoles_) {
        return;
    }
    std::erase(enabled_, nullptr);
    for (size_t i = 0; i < enabled_.size(); ++i) {
        enabled_[i]->updateSlot_ = static_cast<long>(i);
    }
    enabledHasHoles_ = false;
}

// --- removal ---

void Runtime::QueueDestroy(GameObject& object) {
    if (!object.destroyQueued_) {
        // The flag keeps a second request in the same frame from queueing the object twice.
        object.destroyQueued_ = true;
        destroyObjects_.emplace_back(&object);
    }
}

void Runtime::QueueDestroy(Component& component) {
    if (&component == &component.gameObject_->transform()) {
        Log::Error("Destroying the transform component is not allowed; destroy the game object instead");
        return;
    }
    if (!component.destroyQueued_) {
        component.destroyQueued_ = true;
        destroyComponents_.emplace_back(&component);
    }
}

// Works in stages over the whole subtree: every component is disabled, then OnDestroy is called on
// those that were awoken, and only then is memory freed. An OnDestroy can therefore still reach
// the other objects of the tree.
void Runtime::DestroyTree(GameObject& object) {
    std::vector<Ref<Component>> components;
    object.VisitTree(
        [&](GameObject& o) {
            o.destroyQueued_ = true;
            for (auto& c : o.components_) {
                components.emplace_back(c.get());
            }
        },
        true);
    for (auto& ref : components) {
        if (Component* c = ref.Get()) {
            routines_.StopAll(c);
            DisableComponent(*c);
        }
    }
    for (auto& ref : components) {
        if (Component* c = ref.Get(); c && !c->destroyed_) {
            // Set before OnDestroy, so a removal begun from inside the hook doesn't call it a
            // second time.
            c->destroyed_ = true;
            HierarchyVersion::Bump();
            if (c->awoken_) {
                Call(*c, "OnDestroy", [c] { c->OnDestroy(); });
            }
            // Stopped a second time because OnDestroy may have started new routines, which would
            // outlive their host.
            routines_.StopAll(c);
        }
    }
    // Freed with its subtree; its owner releases it.
    std::unique_ptr<GameObject> owned = object.Detach();
}

void Runtime::DestroyNow(GameObject& object) {
    DestroyTree(object);
}

void Runtime::ProcessDestroyQueue() {
    // An OnDestroy may queue further removals, so both queues are drained until neither has
    // anything left.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& ref : components) {
            Component* c = ref.Get();
            if (!c || c->destroyed_) {
                continue;
            }
            routines_.StopAll(c);
            DisableComponent(*c);
            c->destroyed_ = true;
            HierarchyVersion::Bump();
            if (c->awoken_) {
                Call(*c, "OnDestroy", [c] { c->OnDestroy(); });
            }
            routines_.StopAll(c);
            auto& list = c->gameObject_->components_;
            // This frees the component, so c must not be used afterwards.
            std::erase_if(list, [c](const auto& p) { return p.get() == c; });
            HierarchyVersion::Bump();
        }
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& ref : objects) {
            if (GameObject* o = ref.Get()) {
                DestroyTree(*o);
            }
        }
    }
}

void Runtime::KeepAcrossLoads(GameObject& object) {
    // The whole tree moves, even when a child was passed in, since a scene lists only root
    // objects.
    GameObject* root = object.root();
    if (root->scene_ == persistentScene_.get()) {
        return;
    }
    // Ownership is held here between the two scenes, which keeps root valid until it is appended.
    std::unique_ptr<GameObject> owned = root->Detach();
    root->SetSceneRecursive(persistentScene_.get());
    GameObject::Append(persistentScene_->roots_, std::move(owned));
}

// New objects go to the scene being built if there is one, then to the active scene; with neither,
// an untitled scene is made and becomes active.
Scene* Runtime::CreationScene() {
    if (scenes_->building) {
        return scenes_->building;
    }
    if (!scenes_->active) {
        scenes_->loaded.push_back(std::make_unique<Scene>("", -1));
        scenes_->loaded.back()->loaded_ = true;
        scenes_->active = scenes_->loaded.back().get();
    }
    return scenes_->active;
}

// --- the frame ---

void Runtime::ProcessSceneOperations() {
    auto& state = *scenes_;
    for (size_t i = 0; i < state.loads.size();) {
        auto& load = state.loads[i];
        // A load requested in frame 10 shows progress 0.9 in frame 11 and activates in frame 12 at
        // the earliest, or later for as long as allowSceneActivation is false.
        int64_t age = timer_.frameCount() - load.requestFrame;
        if (age >= 1) {
            load.operation->SetProgress(0.9f);
        }
        if (age >= 2 && load.operation->allowSceneActivation) {
            // Moved out and erased before activation, so no reference into the list is held while
            // the scene comes up. The index stays put, as the next load has slid into its place.
            SceneState::PendingLoad ready = std::move(load);
            state.loads.erase(state.loads.begin() + static_cast<long>(i));
            Detail::ActivateScene(*this, ready);
        } else {
            ++i;
        }
    }
}

// Runs as many fixed steps as the timer grants, possibly none, in which case FirstFixedStep isn't
// marked.
void Runtime::RunFixedSteps() {
    timer_.AccumulateFixedTime();
    bool first = true;
    while (timer_.EnterFixedStep()) {
        if (std::exchange(first, false)) {
            MarkPhase(FramePhase::FirstFixedStep);
        }
        ForEachEnabled(&Component::FixedUpdate, Component::FixedUpdateHook, "FixedUpdate");
        ForEachSystem(&FrameSystem::AfterFixedUpdate);
        routines_.ResumeFixedUpdate();
        timer_.LeaveFixedStep();
        // Components that became enabled in this step are started here, in time for the next
        // step's FixedUpdate.
        RunPendingStarts();
    }
}

void Runtime::Step() {
    timer_.BeginFrame();

    ProcessSceneOperations();
    ForEachSystem(&FrameSystem::BeginFrame);
    RunPendingStarts();
    RunFixedSteps();
    // The last starts in Step: a component first enabled during Update is started next frame, and
    // the later hooks of this frame pass it over.
    RunPendingStarts();
    MarkPhase(FramePhase::Update);
    ForEachEnabled(&Component::Update, Component::UpdateHook, "Update");
    // After Update and before LateUpdate, so what routines change is seen by LateUpdate and Render
    // of the same frame.
    routines_.ResumeFrameWaits();
    ForEachSystem(&FrameSystem::Animate);
    MarkPhase(FramePhase::LateUpdate);
    ForEachEnabled(&Component::LateUpdate, Component::LateUpdateHook, "LateUpdate");
    ForEachSystem(&FrameSystem::Render);
    MarkPhase(FramePhase::Gui);
    inGuiPass_ = true;
    ForEachEnabled(&Component::OnGUI, Component::OnGUIHook, "OnGUI");
    inGuiPass_ = false;
    ForEachSystem(&FrameSystem::Gui);
    MarkPhase(FramePhase::EndOfFrame);
    routines_.ResumeEndOfFrame();
    // The list is swapped out first, so an unload requested while these run waits for the next
    // frame.
    for (auto& unload : std::exchange(scenes_->unloads, {})) {
        Detail::UnloadScene(*this, unload.scene);
        unload.operation->Complete();
    }
    // Comes after the frame's hooks, routines and unloads, so objects queued for removal by them
    // go in this same frame.
    ProcessDestroyQueue();
    ForEachSystem(&FrameSystem::EndFrame);
    CompactEnabled();
    // Every change of the frame reaches the disk in one transaction, so a kill loses at most the
    // frame it happens in.
    preferences_->CommitFrame(clock().Seconds());
}

// Runs once, whether called directly or by the destructor. All components hear OnApplicationQuit
// before any object is destroyed, so their handlers can still use one another.
void Runtime::Quit() {
    if (quitDone_) {
        return;
    }
    quitting_ = true;
    std::vector<Ref<Component>> all;
    for (Scene* scene : SceneManager::LoadedScenesWithPersistent()) {
        for (auto& root : scene->roots_) {
            root->VisitTree(
                [&](GameObject& o) {
                    for (auto& c : o.components_) {
                        all.emplace_back(c.get());
                    }
                },
                true);
        }
    }
    for (auto& ref : all) {
        if (Component* c = ref.Get(); c && c->awoken_ && !c->destroyed_) {
            Call(*c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); });
        }
    }
    // Saved after the quit handlers, so preferences they set are included.
    preferences_->Save();
    for (auto& scene : scenes_->loaded) {
        // The list is read afresh each time round, because OnDestroy may add or remove root
        // objects.
        while (!scene->roots_.empty()) {
            DestroyTree(*scene->roots_.back());
        }
    }
    // Persistent objects go last, so they are still there while the objects of the loaded scenes
    // are destroyed.
    while (!persistentScene_->roots_.empty()) {
        DestroyTree(*persistentScene_->roots_.back());
    }
    scenes_->loaded.clear();
    scenes_->active = nullptr;
    quitDone_ = true;
}

} // namespace Engine
