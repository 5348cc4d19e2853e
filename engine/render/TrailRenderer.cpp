#include "engine/render/TrailRenderer.h"

#include "engine/time/Time.h"
#include "engine/transform/Transform.h"

namespace Engine {

void TrailRenderer::LateUpdate() {
    float now = Time::time();
    while (!points_.empty() && now - points_.front().recordedAt > time) {
        points_.pop_front();
    }
    Vector3 position = transform().position();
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
