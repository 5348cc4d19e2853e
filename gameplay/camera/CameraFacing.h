#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"

namespace Engine {
class Camera;
}

// Turns the object, once when it is made, to face the camera as it stands then (a billboard).
// Without a reference camera the scene's main camera is taken and kept.
class CameraFacing : public Engine::Component {
public:
    enum class Axis { Up = 0, Down = 1, Left = 2, Right = 3, Forward = 4, Back = 5 };

    Engine::Ref<Engine::Camera> _referenceCamera;
    bool reverseFace = false;
    Axis axis = Axis::Up;

    // The world unit vector named by the axis; up for any other value.
    static Engine::Vector3 GetAxis(Axis axis);

protected:
    void Awake() override;
};
