#pragma once

#include "engine/math/Vector2.h"

namespace Engine {

// Axis-aligned 2-D rectangle from its minimum corner (x, y) and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_)
        : x(x_), y(y_), width(width_), height(height_) {}

    float xMin() const { return x; }
    float xMax() const { return x + width; }
    float yMin() const { return y; }
    float yMax() const { return y + height; }
    Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    Vector2 size() const { return {width, height}; }

    // Inside, counting the minimum edges and not the maximum ones.
    bool Contains(const Vector2& point) const;
    // The interiors intersect: rectangles that only touch do not overlap.
    bool Overlaps(const Rect& other) const;
};

} // namespace Engine
