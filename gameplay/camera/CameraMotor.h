#pragma once

#include "engine/math/Quaternion.h"
#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"
#include "engine/transform/Transform.h"

struct CameraPreset;

// One camera of the rig: placed by the rig every frame behind its own anchor.
class CameraMotor : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> anchor;

    // Places this object on the orbit of the preset around the anchor, looking at it along
    // `view`; without an anchor it stays where it is.
    void Follow(const CameraPreset& preset, const Engine::Quaternion& view);
};
