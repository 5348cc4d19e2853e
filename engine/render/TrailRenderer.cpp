/*
 * Records where an object has been and turns those points into a camera-facing ribbon. LateUpdate
 * drops expired points from the front of the queue and adds new ones at the back, so the queue
 * stays in time order. The bounds and the ribbon are worked out from that queue on request, in
 * world space unless local bounds are asked for.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/transform/Transform.h"

namespace Engine {

void TrailRenderer::LateUpdate() {
    float now = Time::time();
    // The oldest point is in front, so the loop can stop at the first one still young enough.
    while (!points_.empty() && now - points_.front().recordedAt > time) {
        points_.pop_front();
    }
    Vector3 position = transform().position();
    // The last position is kept apart from the queue, so an object at rest adds no new point after
    // its old ones have expired.
    if (!lastRecorded_ || Vector3::Distance(*lastRecorded_, position) >= minVertexDistance) {
        points_.push_back({position, now});
        lastRecorded_ = position;
    }
}

Bounds TrailRenderer::BoxAround(bool local) const {
    auto place = [&](const Vector3& world) {
        return local ? transform().InverseTransformPoint(world) : world;
    };
    if (points_.empty()) {
        return Bounds(local ? Vector3::zero() : transform().position(), Vector3::zero());
    }
    // Starting at a real point keeps the origin out of the box.
    Bounds box(place(points_.front().position), Vector3::zero());
    for (const Point& point : points_) {
        box.Encapsulate(place(point.position));
    }
    return box;
}

Bounds TrailRenderer::localBounds() const {
    return BoxAround(true);
}

Bounds TrailRenderer::bounds() const {
    return BoxAround(false);
}

} // namespace Engine

namespace Engine {

void TrailRenderer::Clear() {
    points_.clear();
    lastRecorded_.reset();
}

std::shared_ptr<const Mesh> TrailRenderer::DrawnMesh(const Camera& camera) {
    if (points_.size() < 2) {
        return nullptr;
    }
    builder_.Clear();
    Vector3 eye = camera.transform().position();
    int count = static_cast<int>(points_.size());
    int previousLeft = -1, previousRight = -1;
    // From the newest point back to the oldest.
    for (int i = count - 1; i >= 0; --i) {
        const Vector3& at = points_[static_cast<size_t>(i)].position;
        // At either end the missing neighbour is the point itself, so the direction there comes
        // from one segment.
        const Vector3& ahead = points_[static_cast<size_t>(std::min(i + 1, count - 1))].position;
        const Vector3& behind = points_[static_cast<size_t>(std::max(i - 1, 0))].position;
        Vector3 along = ahead - behind;
        Vector3 toEye = camera.orthographic ? -camera.transform().forward() : (eye - at).normalized();
        Vector3 side = Vector3::Cross(along, toEye).normalized();
        // The early return for under two points keeps this divisor at least 1. With 5 points and
        // widths 1 to 0, i = 2 gives t = 0.5 and half = 0.25.
        float t = static_cast<float>(count - 1 - i) / static_cast<float>(count - 1);
        float half = (startWidth + (endWidth - startWidth) * t) / 2;
        Color color = Color::Lerp(startColor, endColor, t);
        int left = builder_.AddVertex(at - side * half, toEye, {t, 0}, color);
        int right = builder_.AddVertex(at + side * half, toEye, {t, 1}, color);
        if (previousLeft >= 0) {
            builder_.AddTriangle(previousLeft, previousRight, right, toEye);
            builder_.AddTriangle(previousLeft, right, left, toEye);
        }
        previousLeft = left;
        previousRight = right;
    }
    // The same mesh object is refilled on each call, so an earlier result changes with it.
    builder_.BuildInto(*mesh_);
    return mesh_;
}

} // namespace Engine
