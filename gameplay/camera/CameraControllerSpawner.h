#pragma once

#include "engine/object/Component.h"
#include "engine/resources/Asset.h"
#include "engine/routines/Routine.h"
#include "gameplay/camera/CameraPreset.h"

#include <memory>

// Puts the camera rig on this object (the character): once the object's scene has loaded it makes
// the rig from its template at the scene root, anchors the rig and its motors to this transform
// and applies the default preset. The live rig goes when the spawner goes.
class CameraControllerSpawner : public Engine::Component {
public:
    CameraPreset _defaultCameraPreset;
    std::shared_ptr<Engine::Prefab> _cameraRigTemplate;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Routine SpawnWhenSceneLoaded();
    bool SceneLoaded() const;
};
