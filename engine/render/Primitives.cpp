/*
 * Builds the basic shapes by feeding vertices and faces to a MeshBuilder. Round surfaces and the
 * plane go row by row through a SurfaceGrid, which joins each new row to the one before; box sides
 * and cylinder caps are added as separate flat faces. Segment, ring and subdivision counts are
 * raised to a workable minimum before they are used as divisors.
 */
#include "engine/render/Primitives.h"

#include "engine/math/Mathf.h"
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>

namespace Engine::Primitives {
namespace {

// A grid of smooth vertices (rows top to bottom, columns around), joined by quads facing out.
class SurfaceGrid {
public:
    SurfaceGrid(MeshBuilder& builder, int columns) : builder_(builder), columns_(columns) {}

    // Both lists need columns + 1 entries, since the last column closes the surface with its own
    // texture coordinate. The first row only adds vertices; each later one also adds two triangles
    // per column.
    void AddRow(const std::vector<Vector3>& positions, const std::vector<Vector3>& normals, float v) {
        std::vector<int> row;
        for (int c = 0; c <= columns_; ++c) {
            row.push_back(builder_.AddVertex(positions[c], normals[c], {float(c) / float(columns_), v}));
        }
        if (!rows_.empty()) {
            const std::vector<int>& above = rows_.back();
            for (int c = 0; c < columns_; ++c) {
                // The sum of the four corner normals gives both triangles of the quad one outward
                // direction, even where a row has shrunk to a point.
                Vector3 out = normals[c] + normals[c + 1] + normalsAbove_[c] + normalsAbove_[c + 1];
                builder_.AddTriangle(above[c], above[c + 1], row[c + 1], out);
                builder_.AddTriangle(above[c], row[c + 1], row[c], out);
            }
        }
        // Last, because growing the list can move its rows and leave `above` dangling.
        rows_.push_back(std::move(row));
        normalsAbove_ = normals;
    }

private:
    MeshBuilder& builder_;
    int columns_;
    std::vector<std::vector<int>> rows_;
    std::vector<Vector3> normalsAbove_;
};

// The direction around the Y axis of column `c` of `segments` (the seam column repeats column 0).
Vector3 Around(int c, int segments) {
    // The remainder gives the seam exactly the angle of column 0, where a full turn in floats
    // would miss it slightly. With 4 segments, column 1 is at 90 degrees, about (0, 0, 1), and
    // column 4 is again (1, 0, 0).
    float angle = 2 * Mathf::PI * float(c % segments) / float(segments);
    return {std::cos(angle), 0, std::sin(angle)};
}

// A ring of `segments` + 1 points at height y, radius r, and the normals given by `normalOf`.
template <class N> void AddRing(SurfaceGrid& grid, int segments, float y, float r, float v, N normalOf) {
    std::vector<Vector3> positions, normals;
    for (int c = 0; c <= segments; ++c) {
        Vector3 direction = Around(c, segments);
        positions.push_back(direction * r + Vector3(0, y, 0));
        normals.push_back(normalOf(direction));
    }
    grid.AddRow(positions, normals, v);
}

// The outline has no repeated seam point, as the texture is laid flat over the disc: x from -r to
// r becomes 0 to 1, and z likewise. Corners run the same way round for top and bottom; only
// `outward` tells the two apart.
void AddCap(MeshBuilder& builder, int segments, float y, float r, const Vector3& outward) {
    std::vector<Vector3> corners;
    for (int c = 0; c < segments; ++c) {
        corners.push_back(Around(c, segments) * r + Vector3(0, y, 0));
    }
    builder.AddFlatFace(corners, outward, [r](const Vector3& p) {
        return Vector2(p.x / (2 * r) + 0.5f, p.z / (2 * r) + 0.5f);
    });
}

} // namespace

std::shared_ptr<Mesh> Box(const Vector3& size) {
    MeshBuilder builder;
    Vector3 half = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {1.0f, -1.0f}) {
            Vector3 normal;
            normal[axis] = sign;
            // The two axes spanning the face, taken cyclically: for axis 1 (Y), u is 2 (Z) and v
            // is 0 (X). With size (2, 4, 6) the first corner of the +Y face is (-1, 2, -3).
            int u = (axis + 1) % 3, v = (axis + 2) % 3;
            std::vector<Vector3> corners;
            // This order walks around the edge of the face; swapping two neighbours would make the
            // outline cross itself.
            for (auto [du, dv] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
                Vector3 corner;
                corner[axis] = sign * half[axis];
                corner[u] = float(du) * half[u];
                corner[v] = float(dv) * half[v];
                corners.push_back(corner);
            }
            builder.AddFlatFace(corners, normal, [&](const Vector3& p) {
                // A side without length would divide by zero, so its coordinate is 0.
                return Vector2(half[u] > 0 ? p[u] / (2 * half[u]) + 0.5f : 0,
                               half[v] > 0 ? p[v] / (2 * half[v]) + 0.5f : 0);
            });
        }
    }
    return builder.Build("Box");
}

std::shared_ptr<Mesh> Plane(float width, float depth, int subdivisions) {
    subdivisions = std::max(1, subdivisions);
    MeshBuilder builder;
    SurfaceGrid grid(builder, subdivisions);
    for (int row = 0; row <= subdivisions; ++row) {
        float v = float(row) / float(subdivisions);
        std::vector<Vector3> positions, normals(static_cast<size_t>(subdivisions) + 1, Vector3::up());
        for (int c = 0; c <= subdivisions; ++c) {
            // Rows run from +Z to -Z: depth 10 in 2 subdivisions gives z = 5, 0, -5 with texture v
            // = 1, 0.5, 0.
            positions.push_back({(float(c) / float(subdivisions) - 0.5f) * width, 0, (0.5f - v) * depth});
        }
        grid.AddRow(positions, normals, 1 - v);
    }
    return builder.Build("Plane");
}

std::shared_ptr<Mesh> Sphere(float radius, int segments, int rings) {
    segments = std::max(3, segments);
    rings = std::max(2, rings);
    MeshBuilder builder;
    SurfaceGrid grid(builder, segments);
    for (int ring = 0; ring <= rings; ++ring) {
        // From the top pole (0) to the bottom one (pi). A pole is still a full row of vertices in
        // one place, each with its own texture u.
        float polar = Mathf::PI * float(ring) / float(rings);
        float y = std::cos(polar), r = std::sin(polar);
        AddRing(grid, segments, y * radius, r * radius, 1 - float(ring) / float(rings),
                [&](const Vector3& around) { return (around * r + Vector3(0, y, 0)).normalized(); });
    }
    return builder.Build("Sphere");
}

std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments) {
    segments = std::max(3, segments);
    MeshBuilder builder;
    SurfaceGrid grid(builder, segments);
    auto outwards = [](const Vector3& around) { return around; };
    AddRing(grid, segments, height / 2, radius, 1, outwards);
    AddRing(grid, segments, -height / 2, radius, 0, outwards);
    AddCap(builder, segments, height / 2, radius, Vector3::up());
    AddCap(builder, segments, -height / 2, radius, Vector3::down());
    return builder.Build("Cylinder");
}

std::shared_ptr<Mesh> Capsule(float radius, float height, int segments, int rings) {
    segments = std::max(3, segments);
    rings = std::max(1, rings);
    // Half the length of the straight part: height 2 and radius 0.5 give 0.5. A height below twice
    // the radius gives 0, and the shape becomes a sphere.
    float straight = std::max(0.0f, height - 2 * radius) / 2;
    MeshBuilder builder;
    SurfaceGrid grid(builder, segments);
    // Not simply `height`, which may be less than the two half-spheres need.
    float total = straight * 2 + 2 * radius;
    // Top half-sphere down to its equator, then the bottom one from its equator: the two equators
    // bound the straight part.
    for (int half = 0; half < 2; ++half) {
        float centre = half == 0 ? straight : -straight;
        for (int ring = 0; ring <= rings; ++ring) {
            float polar = Mathf::PI / 2 * (float(ring) / float(rings) + float(half));
            float y = std::cos(polar), r = std::sin(polar);
            float top = centre + y * radius;
            // Texture v follows the height, so the straight part is not squeezed: with height 2
            // and radius 0.5 the tips get 1 and 0, the equators 0.75 and 0.25.
            AddRing(grid, segments, top, r * radius, total > 0 ? (top + total / 2) / total : 0,
                    [&](const Vector3& around) { return (around * r + Vector3(0, y, 0)).normalized(); });
        }
    }
    return builder.Build("Capsule");
}

} // namespace Engine::Primitives
