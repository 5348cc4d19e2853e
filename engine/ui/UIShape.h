#pragma once

#include "engine/math/Rect.h"
#include "engine/ui/FillGeometry.h"
#include "engine/ui/UIDrawList.h"

#include <vector>

namespace Engine {

class RectTransform;

// A local-space fan carried to screen pixels, with texture coordinates from the part `uvRect` of
// the texture (fractions from its bottom-left corner).
std::vector<UIVertex> ToScreen(const RectTransform& rt, const std::vector<FillPoint>& shape,
                               const Rect& uvRect, const Vector2& screenOffset);

} // namespace Engine
