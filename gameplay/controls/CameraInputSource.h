#pragma once

#include "engine/object/Component.h"

// What the camera rig asks for its view rotation each frame: a horizontal and a vertical view
// input. The rig reads nothing from a source whose switch is off.
class CameraInputSource : public Engine::Component {
public:
    // The source's switch.
    bool enabled = true;

    virtual float ViewX() = 0;
    virtual float ViewY() = 0;
};
