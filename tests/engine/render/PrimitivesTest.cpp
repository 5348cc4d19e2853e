/*
 * Builds each generated shape once and checks it against a table of counts and bounds, then walks
 * its triangles to see that they face outwards and agree with the stored normals. The front of a
 * triangle comes from its vertex order and the normals from the mesh, so the two are checked
 * against each other. One loop serves closed solids, the open plane, flat-shaded and smooth shapes
 * alike.
 */
#include "engine/render/FacetedMeshes.h"
#include "engine/render/Primitives.h"
#include "tests/engine/math/MathPrinters.h"
#include "tests/engine/render/FrontNormals.h"

#include <functional>
#include <gtest/gtest.h>

namespace Engine {
namespace {

struct ShapeCase {
    const char* name;
    // A function rather than a finished mesh, so that building happens inside the loop, where a
    // failure is reported with the shape's name.
    std::function<std::shared_ptr<Mesh>()> make;
    int vertices;
    int triangles;
    Vector3 min, max;
    // Every face has vertices of its own that carry its normal.
    bool flat;
};

TEST(PrimitivesTest, ShapesHaveTheirCountsBoundsAndOutwardFacingClockwiseTriangles) {
    // Half the depth of a hexagon of radius 0.5 with corners on the x axis: 0.5 * sin 60 degrees,
    // about 0.433. This is why the crystal is narrower in z than in x.
    const float hexZ = 0.5f * 0.8660254f;
    // The counts are written as sums that follow the construction. The sphere of 24 segments and
    // 16 rings has 17 rows of 25 vertices, one column more than segments. Its 16 bands of 48
    // triangles lose 48, because at the poles each quad shrinks to one triangle, leaving 720.
    const ShapeCase cases[] = {
        {"box", [] { return Primitives::Box({2, 4, 6}); }, 24, 12, {-1, -2, -3}, {1, 2, 3}, true},
        {"plane", [] { return Primitives::Plane(4, 2, 2); }, 9, 8, {-2, 0, -1}, {2, 0, 1}, false},
        {"sphere", [] { return Primitives::Sphere(0.5f, 24, 16); }, 17 * 25, 16 * 48 - 48, {-0.5f, -0.5f, -0.5f},
         {0.5f, 0.5f, 0.5f}, false},
        {"cylinder", [] { return Primitives::Cylinder(0.5f, 2, 24); }, 50 + 48, 48 + 44, {-0.5f, -1, -0.5f},
         {0.5f, 1, 0.5f}, false},
        {"capsule", [] { return Primitives::Capsule(0.5f, 3, 24, 8); }, 18 * 25, 17 * 48 - 48, {-0.5f, -1.5f, -0.5f},
         {0.5f, 1.5f, 0.5f}, false},
        {"crystal", [] { return FacetedMeshes::Crystal(6, 0.5f, 1.2f, 0.5f, 0.42f); }, 6 + 24 + 18, 4 + 12 + 6,
         {-0.5f, 0, -hexZ}, {0.5f, 1.7f, hexZ}, true},
        {"gem", [] { return FacetedMeshes::Gem(8, 0.5f, 0.3f, 0.18f, 0.45f); }, 8 + 32 + 24, 6 + 16 + 8,
         {-0.5f, -0.45f, -0.5f}, {0.5f, 0.18f, 0.5f}, true},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<Mesh> mesh = c.make();
        EXPECT_EQ(mesh->vertexCount(), c.vertices);
        const std::vector<int> triangles = mesh->triangles();
        EXPECT_EQ(static_cast<int>(triangles.size()), c.triangles * 3);
        // Both sizes must match before the loop below, which looks normals up by vertex index.
        ASSERT_EQ(mesh->normals().size(), mesh->vertices().size());
        ASSERT_EQ(mesh->uv().size(), mesh->vertices().size());
        EXPECT_EQ(mesh->bounds().min(), c.min);
        EXPECT_EQ(mesh->bounds().max(), c.max);
        Vector3 centre = mesh->bounds().center;
        const std::vector<Vector3> fronts = Testing::FrontNormals(*mesh);
        for (size_t t = 0; t < triangles.size(); t += 3) {
            const auto& v = mesh->vertices();
            Vector3 front = fronts[t / 3];
            Vector3 middle = (v[triangles[t]] + v[triangles[t + 1]] + v[triangles[t + 2]]) / 3;
            // The plane has no thickness, so the line from its centre to a triangle lies in the
            // plane and its dot product with the front is zero. It is compared with up instead.
            if (std::string(c.name) != "plane") {
                // The solids bulge outwards around their centre, so an outward face points the
                // same way as the line from the centre to its middle.
                EXPECT_GT(Vector3::Dot(front, middle - centre), 0) << "triangle " << t / 3 << " faces inwards";
            } else {
                EXPECT_EQ(front, Vector3::up());
            }
            for (int corner = 0; corner < 3; ++corner) {
                Vector3 normal = mesh->normals()[triangles[t + corner]];
                EXPECT_NEAR(normal.magnitude(), 1, 1e-4f);
                if (c.flat) {
                    EXPECT_EQ(normal, front) << "triangle " << t / 3;
                } else {
                    // A smooth normal is blended between neighbouring faces and need not equal
                    // this face's front, but it must stay on the same side.
                    EXPECT_GT(Vector3::Dot(normal, front), 0) << "triangle " << t / 3;
                }
            }
        }
    }
}

} // namespace
} // namespace Engine
