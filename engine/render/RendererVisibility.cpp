/*
 * Decides whether a renderer is in some camera's view. Its world box is offered to the enabled
 * cameras in turn; a camera carries the eight corners into clip space and tests them against the
 * clip planes. The first camera that sees the box ends the search.
 */
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/transform/Transform.h"

#include <array>

namespace Engine {

namespace {

struct ClipPoint {
    float x, y, z, w;
};

// The matrix is indexed column first, so m[3] holds the translation. The result is not divided by
// w, so corners at or behind the eye can still be compared.
ClipPoint ToClip(const Matrix4x4& m, const Vector3& p) {
    auto row = [&](int r) { return m.m[0][r] * p.x + m.m[1][r] * p.y + m.m[2][r] * p.z + m.m[3][r]; };
    return {row(0), row(1), row(2), row(3)};
}

} // namespace

// The box is outside the view when all its corners lie beyond one of the six clip planes.
bool Camera::CanSee(const Bounds& box) const {
    Matrix4x4 worldToClip = projectionMatrix() * worldToCameraMatrix();
    std::array<ClipPoint, 8> corners;
    Vector3 lo = box.min(), hi = box.max();
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the corner: 5 is binary 101, giving hi.x, lo.y, hi.z.
        corners[i] = ToClip(worldToClip, {i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z});
    }
    auto allBeyond = [&](auto beyond) {
        for (const ClipPoint& c : corners) {
            if (!beyond(c)) {
                return false;
            }
        }
        return true;
    };
    // The corners must all be beyond the same plane, so a box outside the view near its edges can
    // still count as seen.
    return !(allBeyond([](const ClipPoint& c) { return c.x < -c.w; }) ||
             allBeyond([](const ClipPoint& c) { return c.x > c.w; }) ||
             allBeyond([](const ClipPoint& c) { return c.y < -c.w; }) ||
             allBeyond([](const ClipPoint& c) { return c.y > c.w; }) ||
             allBeyond([](const ClipPoint& c) { return c.z < -c.w; }) ||
             allBeyond([](const ClipPoint& c) { return c.z > c.w; }));
}

bool Renderer::isVisible() const {
    if (!IsActiveAndEnabled()) {
        return false;
    }
    Bounds box = bounds();
    for (Camera* camera : FindObjectsOfType<Camera>()) {
        if (camera->IsEnabled() && camera->CanSee(box)) {
            return true;
        }
    }
    return false;
}

} // namespace Engine
