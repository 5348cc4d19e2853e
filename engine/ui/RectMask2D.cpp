/*
 * Both queries read the object's RectTransform afresh on each call, and without one the mask
 * contains no point.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UIShape.h"

namespace Engine {

Rect RectMask2D::screenRect() const {
    RectTransform* rt = GetRectTransform(gameObject());
    return rt ? DrawBounds(*rt) : Rect();
}

bool RectMask2D::Contains(const Vector2& screenPoint) const {
    RectTransform* rt = GetRectTransform(gameObject());
    return rt && rt->ContainsScreenPoint(screenPoint);
}

} // namespace Engine
