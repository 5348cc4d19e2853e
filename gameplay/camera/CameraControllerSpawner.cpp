/*
 * Waits for its scene to load, then creates a camera rig tied to this object, and destroys the
 * live rig when it is itself destroyed.
 */
#include "gameplay/camera/CameraControllerSpawner.h"

#include "engine/object/GameObject.h"
#include "engine/scenes/Scene.h"
#include "gameplay/camera/CameraMotor.h"
#include "gameplay/camera/CameraRig.h"

void CameraControllerSpawner::Awake() {
    StartRoutine(SpawnWhenSceneLoaded());
}

bool CameraControllerSpawner::SceneLoaded() const {
    Engine::Scene* scene = gameObject()->scene();
    return scene != nullptr && scene->isLoaded();
}

Engine::Routine CameraControllerSpawner::SpawnWhenSceneLoaded() {
    // Checked once a frame; if the scene is already loaded, the rig is made without waiting.
    while (!SceneLoaded()) {
        co_await Engine::NextFrame();
    }
    Engine::GameObject* spawned = Engine::Instantiate(*_cameraRigTemplate);
    CameraRig* rig = spawned->GetComponent<CameraRig>();
    rig->anchor = &transform();
    for (CameraMotor* motor : rig->motors()) {
        motor->anchor = &transform();
    }
    // Must be set before the next call, which copies it into the rig's active preset.
    rig->defaultPreset = _defaultCameraPreset;
    rig->ApplyDefaultPreset();
}

void CameraControllerSpawner::OnDestroy() {
    CameraRig* rig = CameraRig::Instance();
    if (rig != nullptr && rig->gameObject() != nullptr) {
        Engine::Destroy(rig->gameObject());
    }
}
