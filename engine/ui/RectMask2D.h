#pragma once

#include "engine/math/Rect.h"
#include "engine/object/Component.h"

namespace Engine {

// Clips the drawing of the descendants to this object's rectangle (its screen bounds) and lets
// the pointer hit them only inside it (a scroll view's viewport).
class RectMask2D : public Component {
public:
    // The screen bounds of the rectangle; empty without a RectTransform.
    Rect screenRect() const;
    bool Contains(const Vector2& screenPoint) const;
};

} // namespace Engine
