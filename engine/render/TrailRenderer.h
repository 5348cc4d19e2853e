#pragma once

#include "engine/render/Renderer.h"

#include <deque>
#include <optional>

namespace Engine {

// A trail behind a moving object: once per frame (after Update) the object's world position is
// recorded when it has moved at least minVertexDistance from the last recorded position; points
// older than `time` seconds of game time fall off, so the trail of an object at rest vanishes.
class TrailRenderer : public Renderer {
public:
    float time = 5.0f;
    float minVertexDistance = 0.1f;

    int positionCount() const { return static_cast<int>(points_.size()); }
    // Oldest first.
    Vector3 GetPosition(int index) const { return points_.at(static_cast<size_t>(index)).position; }

    // The recorded points in the object's local space.
    Bounds localBounds() const override;
    // The box around the recorded points; a zero box at the object's position without points.
    Bounds bounds() const override;

protected:
    void LateUpdate() override;

private:
    struct Point {
        Vector3 position;
        float recordedAt;
    };
    Bounds BoxAround(bool local) const;
    std::deque<Point> points_;
    std::optional<Vector3> lastRecorded_;
};

} // namespace Engine
