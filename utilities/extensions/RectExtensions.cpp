/*
 * Computes points and overlaps of rectangles as pure functions of their arguments, with no shared
 * state. The point arrays have a fixed order that callers index by.
 */
#include "utilities/extensions/RectExtensions.h"

#include <algorithm>

std::array<Engine::Vector2, 4> RectExtensions::GetEdgesCenter(const Engine::Rect& rect) {
    float midX = (rect.xMin() + rect.xMax()) / 2;
    float midY = (rect.yMin() + rect.yMax()) / 2;
    return {Engine::Vector2(midX, rect.yMin()), Engine::Vector2(rect.xMax(), midY),
            Engine::Vector2(rect.xMin(), midY), Engine::Vector2(midX, rect.yMax())};
}

std::array<Engine::Vector2, 4> RectExtensions::GetCorners(const Engine::Rect& rect) {
    return {Engine::Vector2(rect.xMin(), rect.yMin()), Engine::Vector2(rect.xMax(), rect.yMin()),
            Engine::Vector2(rect.xMin(), rect.yMax()), Engine::Vector2(rect.xMax(), rect.yMax())};
}

Engine::Rect RectExtensions::GetOverlappingRect(const Engine::Rect& r1, const Engine::Rect& r2) {
    float x = std::max(r1.x, r2.x);
    float y = std::max(r1.y, r2.y);
    // The nearer far edge minus the farther near edge. Spans 0 to 4 and 6 to 9 give x = 6 and
    // width 4 - 6 = -2, which is kept unclamped.
    float width = std::min(r1.x + r1.width, r2.x + r2.width) - x;
    float height = std::min(r1.y + r1.height, r2.y + r2.height) - y;
    return Engine::Rect(x, y, width, height);
}
