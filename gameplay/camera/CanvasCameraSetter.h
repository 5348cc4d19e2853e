#pragma once

#include "engine/object/Component.h"

#include <memory>

class ReferenceValue;

// Hangs a canvas in front of the camera on its object: when it starts, the canvas held by the
// reference renders in screen space through that camera, just beyond its near clip plane
// (offsetFromNearClip further), so the scene never covers it.
class CanvasCameraSetter : public Engine::Component {
public:
    float offsetFromNearClip = 0.01f;
    std::shared_ptr<ReferenceValue> canvasReference;

protected:
    void Start() override;
};
