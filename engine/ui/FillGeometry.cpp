/*
 * Builds the outline of a partly filled rectangle as points that carry a position and its fraction
 * across the full rectangle. FilledShape normalises the settings and picks a shape: straight fills
 * become a Quad, radial ones a Wedge that ClipEdge trims to the four sides. An empty result means
 * there is nothing to draw.
 */
#include "engine/ui/FillGeometry.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float Pi = 3.14159265358979f;

// The fractions refer to `rect`, not `part`, so a partial fill shows a cut of the picture instead
// of squeezing it. Both sizes of `rect` must be nonzero, which FilledShape checks first.
std::vector<FillPoint> Quad(const Rect& rect, const Rect& part) {
    auto point = [&](float x, float y) {
        return FillPoint{{x, y}, {(x - rect.x) / rect.width, (y - rect.y) / rect.height}};
    };
    return {point(part.xMin(), part.yMin()), point(part.xMin(), part.yMax()), point(part.xMax(), part.yMax()),
            point(part.xMax(), part.yMin())};
}

// Keeps the part of the polygon on the inner side of one rectangle edge (Sutherland–Hodgman).
std::vector<Vector2> ClipEdge(const std::vector<Vector2>& polygon, int axis, float limit, bool keepBelow) {
    auto inside = [&](const Vector2& p) {
        // The tolerance keeps points lying on the edge, such as a wedge centre at a corner, from
        // being lost to rounding.
        return keepBelow ? p[axis] <= limit + 1e-4f : p[axis] >= limit - 1e-4f;
    };
    std::vector<Vector2> out;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vector2& a = polygon[i];
        const Vector2& b = polygon[(i + 1) % polygon.size()];
        if (inside(a)) {
            out.push_back(a);
        }
        if (inside(a) != inside(b)) {
            // The ends fall on different sides, so their coordinates differ and the divisor is not
            // zero. From 40 to 340 with a limit of 100, t = 60 / 300 = 0.2.
            float t = (limit - a[axis]) / (b[axis] - a[axis]);
            out.push_back(a + (b - a) * t);
        }
    }
    return out;
}

// The wedge from `centre` starting at `startDegrees` and turning `sweepDegrees` (negative:
// clockwise), cut to the rectangle.
std::vector<FillPoint> Wedge(const Rect& rect, const Vector2& centre, float startDegrees,
                             float sweepDegrees) {
    if (std::abs(sweepDegrees) < 1e-4f) {
        return {};
    }
    // Far larger than the rectangle, so the straight chords between arc points stay outside it and
    // only the clipping shapes the outer border.
    float radius = 4 * (rect.width + rect.height);
    std::vector<Vector2> polygon{centre};
    // Steps turn at most 30 degrees: a sweep of 100 takes 4 steps of 25.
    int steps = std::max(1, static_cast<int>(std::ceil(std::abs(sweepDegrees) / 30.0f)));
    for (int i = 0; i <= steps; ++i) {
        float angle =
            (startDegrees + sweepDegrees * static_cast<float>(i) / static_cast<float>(steps)) * Pi / 180;
        polygon.push_back(centre + Vector2(std::cos(angle), std::sin(angle)) * radius);
    }
    if (sweepDegrees < 0) {
        // A clockwise sweep lists the arc in the opposite order; reversing all but the centre
        // gives both directions the same winding.
        std::reverse(polygon.begin() + 1, polygon.end());
    }
    polygon = ClipEdge(polygon, 0, rect.xMin(), false);
    polygon = ClipEdge(polygon, 0, rect.xMax(), true);
    polygon = ClipEdge(polygon, 1, rect.yMin(), false);
    polygon = ClipEdge(polygon, 1, rect.yMax(), true);
    // Star-shaped around the centre: fan from it.
    auto at = std::find_if(polygon.begin(), polygon.end(),
                           [&](const Vector2& p) { return (p - centre).sqrMagnitude() < 1e-8f; });
    // The centre is removed from the outline because it is added again as the fan's first point.
    if (at != polygon.end()) {
        polygon.erase(at);
    }
    std::vector<FillPoint> fan;
    auto add = [&](const Vector2& p) {
        fan.push_back({p, {(p.x - rect.x) / rect.width, (p.y - rect.y) / rect.height}});
    };
    add(centre);
    for (const Vector2& p : polygon) {
        add(p);
    }
    return fan.size() >= 3 ? fan : std::vector<FillPoint>{};
}

} // namespace

std::vector<FillPoint> FilledShape(const Rect& rect, const FillSettings& fill) {
    float amount = std::clamp(fill.amount, 0.0f, 1.0f);
    if (amount <= 0 || rect.width <= 0 || rect.height <= 0) {
        return {};
    }
    // Wraps any origin into 0 to 3, negatives too: -1 becomes 3 and 5 becomes 1.
    int origin = ((fill.origin % 4) + 4) % 4;
    float turn = fill.clockwise ? -1.0f : 1.0f;
    switch (fill.method) {
    case FillMethod::Horizontal: {
        float w = rect.width * amount;
        return Quad(rect, {origin == 1 ? rect.xMax() - w : rect.x, rect.y, w, rect.height});
    }
    case FillMethod::Vertical: {
        float h = rect.height * amount;
        return Quad(rect, {rect.x, origin == 1 ? rect.yMax() - h : rect.y, rect.width, h});
    }
    case FillMethod::Radial90: {
        // Corner, and the angular range of the rectangle seen from it.
        const Vector2 corners[4] = {{rect.xMin(), rect.yMin()},
                                    {rect.xMin(), rect.yMax()},
                                    {rect.xMax(), rect.yMax()},
                                    {rect.xMax(), rect.yMin()}};
        const float from[4] = {0, -90, 180, 90};
        // Clockwise fills start at the far end of the range and turn back. Origin 1 spans -90 to
        // 0, so half an amount clockwise runs from 0 to -45.
        float start = fill.clockwise ? from[origin] + 90 : from[origin];
        return Wedge(rect, corners[origin], start, turn * 90 * amount);
    }
    case FillMethod::Radial180: {
        Vector2 c = rect.center();
        const Vector2 middles[4] = {
            {c.x, rect.yMin()}, {rect.xMin(), c.y}, {c.x, rect.yMax()}, {rect.xMax(), c.y}};
        const float from[4] = {0, -90, 180, 90};
        float start = fill.clockwise ? from[origin] + 180 : from[origin];
        return Wedge(rect, middles[origin], start, turn * 180 * amount);
    }
    case FillMethod::Radial360: {
        // A full turn would start and end on the same ray, so the plain rectangle is used.
        if (amount >= 1) {
            return Quad(rect, rect);
        }
        const float starts[4] = {-90, 0, 90, 180};
        // Both directions start on the same ray. Origin 0 with an amount of 0.25 clockwise sweeps
        // from -90 to -180, the quarter next to the xMin, yMin corner.
        return Wedge(rect, rect.center(), starts[origin], turn * 360 * amount);
    }
    }
    return {};
}

} // namespace Engine
