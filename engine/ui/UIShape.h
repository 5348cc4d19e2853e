#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/ui/FillGeometry.h"
#include "engine/ui/UIDrawList.h"

#include <vector>

namespace Engine {

class Canvas;
class GameObject;
class RectTransform;

// The outermost enabled canvas at or above the object (nullptr outside any canvas).
const Canvas* RootCanvasOf(const GameObject* object);

// Where UI drawing goes ("draw space"): screen pixels under a canvas drawn in screen pixels, the
// root canvas's own plane (its local units) under a canvas in the world. This is the element's
// local space to draw space.
Matrix4x4 LocalToDrawMatrix(const RectTransform& rt);
// The x-y bounds of the element's rectangle in draw space.
Rect DrawBounds(const RectTransform& rt);

// A local-space fan carried to draw space, with texture coordinates from the part `uvRect` of
// the texture (fractions from its bottom-left corner).
std::vector<UIVertex> ToScreen(const RectTransform& rt, const std::vector<FillPoint>& shape,
                               const Rect& uvRect, const Vector2& screenOffset);

} // namespace Engine
