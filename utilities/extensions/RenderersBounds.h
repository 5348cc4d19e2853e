#pragma once

#include "engine/math/Rect.h"
#include "engine/object/GameObject.h"
#include "engine/render/Bounds.h"
#include "engine/render/Camera.h"

namespace Common::Utils {

// The box around everything an object and its active descendants draw, and its place on screen.
class RenderersBounds {
public:
    // The box around the world bounds of the renderers on `obj` and its active descendants (trail
    // renderers, by exact type, left out), relative to obj's world position. With no renderer to
    // measure the center is zero and every size component minus infinity.
    static Engine::Bounds MaximumBounds(Engine::GameObject* obj);
    // The center of MaximumBounds, relative to obj's position.
    static Engine::Vector3 MiddlePoint(Engine::GameObject* obj);
    // The screen rectangle (pixels, from the bottom left) around element's box as cam sees it, grown
    // or shrunk about its center by rectMultiplier.
    static Engine::Rect Calculate3DElementRectOnUI(Engine::GameObject* element, const Engine::Camera& cam,
                                                   float rectMultiplier);
};

} // namespace Common::Utils
