#pragma once

#include "engine/object/Component.h"
#include "engine/render/Bounds.h"

namespace Engine {

// Something that draws its object. Enabled and disabled like any component.
class Renderer : public Component {
public:
    // What it draws, in its object's local space (a zero box at the origin when it draws nothing).
    virtual Bounds localBounds() const { return {}; }
    // What it draws, in world space: the axis-aligned box around the local box carried by the
    // object's local-to-world matrix.
    virtual Bounds bounds() const;
    // Seen by a camera: it is enabled on an active object and its world box reaches into the view
    // of some enabled camera.
    bool isVisible() const;

protected:
    Renderer() = default;
};

} // namespace Engine
