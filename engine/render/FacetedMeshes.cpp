#include "engine/render/FacetedMeshes.h"

#include "engine/math/Mathf.h"
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>

namespace Engine::FacetedMeshes {
namespace {

std::vector<Vector3> Ring(int sides, float radius, float y) {
    std::vector<Vector3> ring;
    for (int i = 0; i < sides; ++i) {
        float angle = 2 * Mathf::PI * float(i) / float(sides);
        ring.push_back({std::cos(angle) * radius, y, std::sin(angle) * radius});
    }
    return ring;
}

// The outward direction of a face of a shape around the Y axis: away from the axis at the
// face's height, tilted by `up`.
Vector3 Outward(const std::vector<Vector3>& corners, float up) {
    Vector3 centre;
    for (const Vector3& c : corners) {
        centre += c;
    }
    centre /= float(corners.size());
    return Vector3(centre.x, 0, centre.z).normalized() + Vector3(0, up, 0);
}

// Texture coordinates projected from the side: around the axis, and up the height.
auto SideProjection(float bottom, float top) {
    return [bottom, top](const Vector3& p) {
        float around = std::atan2(p.z, p.x) / (2 * Mathf::PI) + 0.5f;
        return Vector2(around, top > bottom ? (p.y - bottom) / (top - bottom) : 0);
    };
}

} // namespace

std::shared_ptr<Mesh> Crystal(int sides, float radius, float height, float tipHeight, float topRadius) {
    sides = std::max(3, sides);
    MeshBuilder builder;
    std::vector<Vector3> base = Ring(sides, radius, 0), top = Ring(sides, topRadius, height);
    Vector3 tip(0, height + tipHeight, 0);
    auto uv = SideProjection(0, tip.y);
    builder.AddFlatFace(base, Vector3::down(), uv);
    for (int i = 0; i < sides; ++i) {
        int next = (i + 1) % sides;
        std::vector<Vector3> wall{base[i], base[next], top[next], top[i]};
        builder.AddFlatFace(wall, Outward(wall, 0), uv);
        std::vector<Vector3> cap{top[i], top[next], tip};
        builder.AddFlatFace(cap, Outward(cap, 1), uv);
    }
    return builder.Build("Crystal");
}

std::shared_ptr<Mesh> Gem(int sides, float radius, float tableRadius, float crownHeight, float pavilionDepth) {
    sides = std::max(3, sides);
    MeshBuilder builder;
    std::vector<Vector3> girdle = Ring(sides, radius, 0), table = Ring(sides, tableRadius, crownHeight);
    Vector3 point(0, -pavilionDepth, 0);
    auto uv = SideProjection(point.y, crownHeight);
    builder.AddFlatFace(table, Vector3::up(), uv);
    for (int i = 0; i < sides; ++i) {
        int next = (i + 1) % sides;
        std::vector<Vector3> crown{girdle[i], girdle[next], table[next], table[i]};
        builder.AddFlatFace(crown, Outward(crown, 0.5f), uv);
        std::vector<Vector3> pavilion{girdle[i], girdle[next], point};
        builder.AddFlatFace(pavilion, Outward(pavilion, -1), uv);
    }
    return builder.Build("Gem");
}

} // namespace Engine::FacetedMeshes
