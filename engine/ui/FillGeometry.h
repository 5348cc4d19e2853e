#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

#include <vector>

namespace Engine {

// How a filled image shows a part of itself.
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial90: the
// corner the wedge turns around, 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right.
// Radial180: the edge whose middle it turns around, 0 bottom, 1 left, 2 top, 3 right. Radial360:
// the edge it starts from, turning around the centre, 0 bottom, 1 right, 2 top, 3 left.
struct FillSettings {
    FillMethod method = FillMethod::Radial360;
    int origin = 0;
    bool clockwise = true;
    float amount = 1;
};

// The visible part of `rect` as a fan of points (the first the fan's centre), each with its place
// in the rectangle as fractions (0, 0) bottom-left to (1, 1) top-right. Empty when nothing shows.
struct FillPoint {
    Vector2 position;
    Vector2 fraction;
};
std::vector<FillPoint> FilledShape(const Rect& rect, const FillSettings& fill);

} // namespace Engine
