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

// Flat four-sided faces joining two rings of as many corners, facing out and tilted by `up`.
template <class UV>
void AddBand(MeshBuilder& builder, const std::vector<Vector3>& lower, const std::vector<Vector3>& upper, float up,
             UV uv) {
    for (size_t i = 0; i < lower.size(); ++i) {
        size_t next = (i + 1) % lower.size();
        std::vector<Vector3> face{lower[i], lower[next], upper[next], upper[i]};
        builder.AddFlatFace(face, Outward(face, up), uv);
    }
}

// Flat triangles joining a ring to a point, facing out and tilted by `up`.
template <class UV>
void AddPoint(MeshBuilder& builder, const std::vector<Vector3>& ring, const Vector3& point, float up, UV uv) {
    for (size_t i = 0; i < ring.size(); ++i) {
        std::vector<Vector3> face{ring[i], ring[(i + 1) % ring.size()], point};
        builder.AddFlatFace(face, Outward(face, up), uv);
    }
}

} // namespace

std::shared_ptr<Mesh> Crystal(int sides, float radius, float height, float tipHeight, float topRadius) {
    sides = std::max(3, sides);
    MeshBuilder builder;
    std::vector<Vector3> base = Ring(sides, radius, 0), top = Ring(sides, topRadius, height);
    Vector3 tip(0, height + tipHeight, 0);
    auto uv = SideProjection(0, tip.y);
    builder.AddFlatFace(base, Vector3::down(), uv);
    AddBand(builder, base, top, 0, uv);
    AddPoint(builder, top, tip, 1, uv);
    return builder.Build("Crystal");
}

std::shared_ptr<Mesh> Gem(int sides, float radius, float tableRadius, float crownHeight, float pavilionDepth) {
    sides = std::max(3, sides);
    MeshBuilder builder;
    std::vector<Vector3> girdle = Ring(sides, radius, 0), table = Ring(sides, tableRadius, crownHeight);
    auto uv = SideProjection(-pavilionDepth, crownHeight);
    builder.AddFlatFace(table, Vector3::up(), uv);
    AddBand(builder, girdle, table, 0.5f, uv);
    AddPoint(builder, girdle, Vector3(0, -pavilionDepth, 0), -1, uv);
    return builder.Build("Gem");
}

} // namespace Engine::FacetedMeshes
