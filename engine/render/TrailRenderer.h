#pragma once

#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"

#include <deque>
#include <optional>

namespace Engine {

// A trail behind a moving object: once per frame (after Update) the object's world position is
// recorded when it has moved at least minVertexDistance from the last recorded position; points
// older than `time` seconds of game time fall off, so the trail of an object at rest vanishes.
// It is drawn as a ribbon through the points turned towards the camera, its width and colour
// running from the start values at the newest point to the end values at the oldest; texture
// coordinates run along it from 0 at the newest point to 1 at the oldest.
class TrailRenderer : public Renderer {
public:
    float time = 5.0f;
    float minVertexDistance = 0.1f;
    float startWidth = 1.0f;
    float endWidth = 0.0f;
    Color startColor = Color::white();
    Color endColor = Color::white();

    int positionCount() const { return static_cast<int>(points_.size()); }
    // Oldest first.
    Vector3 GetPosition(int index) const { return points_.at(static_cast<size_t>(index)).position; }

    // The recorded points in the object's local space.
    Bounds localBounds() const override;
    // The box around the recorded points; a zero box at the object's position without points.
    Bounds bounds() const override;
    // The ribbon for the camera, in world space (nothing under two points).
    std::shared_ptr<const Mesh> DrawnMesh(const Camera& camera) override;
    Matrix4x4 drawMatrix() const override { return Matrix4x4::identity(); }
    // Forgets every recorded point.
    void Clear();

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
    std::shared_ptr<Mesh> mesh_ = std::make_shared<Mesh>("Trail");
    MeshBuilder builder_;
};

} // namespace Engine
