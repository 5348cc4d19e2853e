#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/ui/PointerEventData.h"

#include <vector>

namespace Engine {

// Lets the pointer hit the graphics of the root canvas on the same object. A graphic is hit when
// it is a raycast target on an active object, the point lies inside its rectangle, every
// RectMask2D above it contains the point, every raycast filter above it accepts the point and the
// canvas groups above it block raycasts. (On a canvas below another canvas it does nothing: the
// root canvas's raycaster covers the whole tree.)
class GraphicRaycaster : public Component {
public:
    // The hits, topmost first.
    std::vector<RaycastResult> Raycast(const Vector2& screenPoint) const;
};

} // namespace Engine
