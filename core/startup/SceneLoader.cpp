/*
 * Runs a simulated clock beside the real asynchronous load of the next scene. Update moves the
 * clock until a scene is reported loaded; OnSceneLoaded then either cleans up at once or leaves
 * the clock to AcceleratedFinish, which ends in the same CleanUp.
 */
#include "core/startup/SceneLoader.h"

#include "engine/device/Application.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/Time.h"

namespace {
using SceneLoadedListener = Engine::Signal<Engine::Scene*, Engine::LoadSceneMode>::Listener;
} // namespace

void SceneLoader::Awake() {
    Engine::Application::SetSleepTimeout(Engine::Application::NeverSleep);
}

void SceneLoader::Start() {
    time_ = 0;
    _CurrentSceneIndex = gameObject()->scene()->buildIndex();
    // Connected before the load is requested, so that its completion cannot be missed.
    Engine::SceneManager::sceneLoaded().Connect(SceneLoadedListener::Bind(this, &SceneLoader::OnSceneLoaded));
    Engine::SceneManager::LoadSceneAsync(BuildIndex, Engine::LoadSceneMode::Additive);
}

void SceneLoader::Update() {
    // Once the action is set the routine moves the clock; advancing here too would make it four
    // times as fast.
    if (!cleanUpAction) {
        Advance(Engine::Time::deltaTime());
    }
}

void SceneLoader::OnDestroy() {
    Engine::SceneManager::sceneLoaded().Disconnect(
        SceneLoadedListener::Bind(this, &SceneLoader::OnSceneLoaded));
}

void SceneLoader::OnSceneLoaded(Engine::Scene*, Engine::LoadSceneMode) {
    // With AvgLoadTime at 5, a load done at 2 s leaves 3 s on the clock, about 1 s at triple
    // speed; from about 4.5 s on, cleanup is immediate.
    if (time_ / AvgLoadTime < 0.9f) {
        cleanUpAction = [this] { CleanUp(); };
        StartRoutine(AcceleratedFinish());
    } else {
        CleanUp();
    }
}

Engine::Routine SceneLoader::AcceleratedFinish() {
    for (;;) {
        if (ReachedEnd()) {
            cleanUpAction();
            co_return;
        }
        Advance(3 * Engine::Time::deltaTime());
        co_await Engine::NextFrame();
    }
}

bool SceneLoader::ReachedEnd() const {
    return time_ / AvgLoadTime >= 0.999f;
}

void SceneLoader::Advance(float seconds) {
    time_ = Engine::Mathf::Clamp(time_ + seconds, 0.0f, AvgLoadTime);
}

void SceneLoader::CleanUp() {
    if (UnloadThisScene) {
        Engine::SceneManager::UnloadSceneAsync(
            Engine::SceneManager::GetSceneByBuildIndex(_CurrentSceneIndex));
    } else {
        for (const Engine::Ref<Engine::GameObject>& object : ObjectsToDestroy) {
            Engine::Destroy(object.Get());
        }
    }
    // Disconnected here already, so that another scene load cannot start a second cleanup while
    // the removal is pending.
    Engine::SceneManager::sceneLoaded().Disconnect(
        SceneLoadedListener::Bind(this, &SceneLoader::OnSceneLoaded));
    Engine::Destroy(gameObject());
}
