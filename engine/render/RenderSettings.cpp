/*
 * Stores settings per runtime, keyed by scene handle, and creates them with defaults when a scene
 * is first asked for. Changes through the returned reference persist.
 */
#include "engine/render/RenderSettings.h"

#include "engine/runtime/Runtime.h"
#include "engine/scenes/Scene.h"
#include "engine/scenes/SceneManager.h"

#include <map>

namespace Engine {
namespace {

// Settings by scene handle, for the current runtime.
struct SettingsByScene {
    std::map<uint64_t, RenderSettings> byHandle;
    RenderSettings none;
};

} // namespace

RenderSettings& RenderSettings::Of(Scene& scene) {
    // Map entries stay in place when others are added, so earlier references remain valid.
    return Runtime::Current().Local<SettingsByScene>().byHandle[scene.handle()];
}

RenderSettings& RenderSettings::Active() {
    Scene* active = SceneManager::GetActiveScene();
    return active ? Of(*active) : Runtime::Current().Local<SettingsByScene>().none;
}

} // namespace Engine
