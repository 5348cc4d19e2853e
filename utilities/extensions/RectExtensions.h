#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

#include <array>

// Geometry of rectangles (x, y, width, height).
class RectExtensions {
public:
    // Bottom, right, left and top edge centres, in that order.
    static std::array<Engine::Vector2, 4> GetEdgesCenter(const Engine::Rect& rect);
    // (xMin, yMin), (xMax, yMin), (xMin, yMax), (xMax, yMax).
    static std::array<Engine::Vector2, 4> GetCorners(const Engine::Rect& rect);
    // The overlap of two rectangles; width or height is zero or negative when they do not overlap.
    static Engine::Rect GetOverlappingRect(const Engine::Rect& r1, const Engine::Rect& r2);
};
