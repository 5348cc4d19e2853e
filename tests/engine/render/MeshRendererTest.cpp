/*
 * Tests the path from vertices to world bounds: a mesh derives its box from its vertices, and a
 * renderer carries that box through its object's transform, parents included. The mesh test also
 * covers which index and channel sizes are accepted and what is dropped when the vertices change.
 * A renderer without a mesh falls back to a point at its object's position.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/object/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/transform/Transform.h"
#include "tests/engine/math/MathPrinters.h"
#include "tests/support/TestRuntime.h"

#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>

namespace Engine {
namespace {

// Makes corners only, no triangles, which is enough for bounds. The bits of the index choose the
// sides: 4 for x, 2 for y, 1 for z, so corner 5 is (max.x, min.y, max.z) and corner 7 is max
// itself.
std::shared_ptr<Mesh> Box(const Vector3& min, const Vector3& max) {
    auto mesh = std::make_shared<Mesh>("box");
    std::vector<Vector3> corners;
    for (int corner = 0; corner < 8; ++corner) {
        corners.emplace_back((corner & 4) ? max.x : min.x, (corner & 2) ? max.y : min.y,
                             (corner & 1) ? max.z : min.z);
    }
    mesh->SetVertices(corners);
    return mesh;
}

TEST(MeshTest, BoundsFollowTheVerticesAndTrianglesMustNameThem) {
    auto mesh = Box({0, -1, 2}, {1, 2, 3});
    EXPECT_EQ(mesh->bounds().min(), Vector3(0, -1, 2));
    EXPECT_EQ(mesh->bounds().max(), Vector3(1, 2, 3));
    mesh->SetTriangles({0, 1, 2, 2, 1, 7});
    mesh->SetUV(std::vector<Vector2>(8));
    // Two indices do not make a whole triangle, index 8 is one past the last of the eight
    // vertices, and three normals do not match eight vertices. Each is refused with an exception.
    EXPECT_THROW(mesh->SetTriangles({0, 1}), std::invalid_argument);
    EXPECT_THROW(mesh->SetTriangles({0, 1, 8}), std::invalid_argument);
    EXPECT_THROW(mesh->SetNormals(std::vector<Vector3>(3)), std::invalid_argument);

    // Replacing eight vertices with three clears the triangles and texture coordinates that were
    // sized for the old ones, and the bounds are taken anew.
    mesh->SetVertices({{5, 5, 5}, {6, 4, 5}, {5, 5, 7}});
    EXPECT_EQ(mesh->bounds().min(), Vector3(5, 4, 5));
    EXPECT_EQ(mesh->bounds().max(), Vector3(6, 5, 7));
    EXPECT_TRUE(mesh->triangles().empty()); // index 7 no longer names a vertex
    EXPECT_TRUE(mesh->uv().empty());
}

struct WorldBoundsCase {
    const char* name;
    Vector3 parentPosition;
    Vector3 parentEuler;
    Vector3 parentScale;
    Vector3 expectedMin;
    Vector3 expectedMax;
};

TEST(MeshRendererTest, WorldBoundsEncloseTheTransformedCorners) {
    // Sine and cosine of 45 degrees, about 0.707. In the eighth turn, corner (1, 3) of the
    // footprint lands at x = (1 + 3) * half, while z runs from -1 * half to 3 * half.
    const float half = std::sqrt(2.0f) / 2.0f;
    // A box from (0, 0, 0) to (1, 2, 3) on a child at local (0, 1, 0) of the parent.
    const WorldBoundsCase cases[] = {
        {"plain parent", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {0, 1, 0}, {1, 3, 3}},
        // The quarter turn about y takes (x, y, z) to (z, y, -x); then doubled and moved.
        {"turned, scaled, moved", {10, 0, 0}, {0, 90, 0}, {2, 2, 2}, {10, 2, -2}, {16, 6, 0}},
        {"non-uniform scale", {0, 0, 0}, {0, 0, 0}, {1, -2, 0.5f}, {0, -6, 0}, {1, -2, 1.5f}},
        // An eighth turn: the footprint's corners (1, 0) and (0, 3) reach furthest.
        {"eighth turn", {0, 0, 0}, {0, 45, 0}, {1, 1, 1}, {0, 1, -half}, {4 * half, 3, 3 * half}},
    };
    // The child's offset is scaled and turned along with the box. In the turned case y covers 1 to
    // 3 before doubling, hence 2 to 6, and the depth 0 to 3 becomes x from 10 to 16. With a y
    // scale of -2 the same 1 to 3 becomes -2 to -6, so lower and upper swap and must be sorted
    // again.
    for (const WorldBoundsCase& c : cases) {
        // A new runtime for each row keeps objects of earlier rows out of this one.
        Testing::TestRuntime test;
        GameObject* parent = GameObject::Create("parent");
        parent->transform().SetLocalPosition(c.parentPosition);
        parent->transform().SetLocalEulerAngles(c.parentEuler);
        parent->transform().SetLocalScale(c.parentScale);
        GameObject* child = GameObject::Create("child", parent);
        child->transform().SetLocalPosition({0, 1, 0});
        child->AddComponent<MeshFilter>()->SetSharedMesh(Box({0, 0, 0}, {1, 2, 3}));
        Bounds world = child->AddComponent<MeshRenderer>()->bounds();
        EXPECT_EQ(world.min(), c.expectedMin) << c.name;
        EXPECT_EQ(world.max(), c.expectedMax) << c.name;
    }
}

TEST(MeshRendererTest, WithoutAMeshIsAPointAtItsObject) {
    Testing::TestRuntime test;
    GameObject* object = GameObject::Create("object");
    object->transform().SetPosition({3, 4, 5});
    // The object has no MeshFilter, so there is nothing to measure and the size is zero.
    Bounds world = object->AddComponent<MeshRenderer>()->bounds();
    EXPECT_EQ(world.center, Vector3(3, 4, 5));
    EXPECT_EQ(world.size(), Vector3::zero());
}

} // namespace
} // namespace Engine
