#pragma once

#include "engine/math/Rect.h"
#include "engine/object/Component.h"

namespace Engine {

// Clips the drawing of the descendants to this object's rectangle (its bounds where the canvas
// draws) and lets the pointer hit them only inside it (a scroll view's viewport).
class RectMask2D : public Component {
public:
    // The bounds of the rectangle in draw space (screen pixels under an overlay canvas, see
    // UIShape.h); empty without a RectTransform.
    Rect screenRect() const;
    bool Contains(const Vector2& screenPoint) const;
};

} // namespace Engine
