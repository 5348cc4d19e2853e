/*
 * Exercises how a mesh divides its triangles into sub-meshes and how several meshes are joined
 * into one. A single clockwise triangle serves as input throughout, so indices and vertices in the
 * results can be followed by hand. Bad indices, sub-meshes and channels must be reported by
 * exceptions.
 */
#include "engine/render/Mesh.h"
#include "tests/engine/math/MathPrinters.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace Engine {
namespace {

// The edges (0, 1, 0) and (1, 0, 0) have the cross product (0, 0, -1), so the triangle faces -Z;
// another vertex order would turn the normal expected below.
std::shared_ptr<Mesh> Triangle(const Vector3& offset) {
    auto mesh = std::make_shared<Mesh>("triangle");
    mesh->SetVertices({offset, offset + Vector3(0, 1, 0), offset + Vector3(1, 0, 0)});
    mesh->SetTriangles({0, 1, 2});
    return mesh;
}

TEST(MeshTest, SubMeshesKeepTheirOwnTrianglesAndEveryChangeRaisesTheVersion) {
    auto mesh = Triangle({});
    uint64_t before = mesh->version();
    mesh->SetSubMeshCount(2);
    mesh->SetTriangles({2, 1, 0}, 1);
    EXPECT_GT(mesh->version(), before);
    EXPECT_EQ(mesh->GetTriangles(0), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(mesh->triangles(), (std::vector<int>{0, 1, 2, 2, 1, 0}));
    EXPECT_THROW(mesh->GetTriangles(2), std::out_of_range);
    EXPECT_THROW(mesh->SetTriangles({0, 1, 3}, 1), std::invalid_argument);
    // Channel 4 is out of range even though the list given is empty, so the channel is checked
    // whatever the data.
    EXPECT_THROW(mesh->SetUVs(4, {}), std::out_of_range);
    // Setting triangles without a sub-mesh makes them the only sub-mesh.
    mesh->SetTriangles({0, 1, 2});
    EXPECT_EQ(mesh->subMeshCount(), 1);

    // Smooth normals point to the front of clockwise triangles: towards -Z for this one.
    mesh->RecalculateNormals();
    EXPECT_EQ(mesh->normals()[0], Vector3(0, 0, -1));
}

TEST(MeshTest, CombineKeepsOrMergesSubMeshesAndFillsMissingChannels) {
    auto first = Triangle({});
    // Only the first mesh has channel 1, so the combined mesh must pad the second one's three
    // vertices with (0, 0).
    first->SetUVs(1, {{1, 1}, {1, 1}, {1, 1}});
    auto second = Triangle({});
    Matrix4x4 moved = Matrix4x4::TRS({10, 0, 0}, Quaternion::identity(), Vector3::one());

    auto apart = Mesh::Combine({{first, 0, Matrix4x4::identity()}, {second, 0, moved}}, false, true);
    EXPECT_EQ(apart->vertexCount(), 6);
    ASSERT_EQ(apart->subMeshCount(), 2);
    // The second mesh's indices are shifted by the three vertices ahead of it: 0, 1, 2 become 3,
    // 4, 5.
    EXPECT_EQ(apart->GetTriangles(1), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(apart->vertices()[3], Vector3(10, 0, 0));
    EXPECT_EQ(apart->GetUVs(1)[0], Vector2(1, 1));
    EXPECT_EQ(apart->GetUVs(1)[3], Vector2(0, 0));
    EXPECT_TRUE(apart->GetUVs(2).empty());

    auto merged = Mesh::Combine({{first, 0, moved}, {second, 0, moved}}, true, false);
    EXPECT_EQ(merged->subMeshCount(), 1);
    EXPECT_EQ(merged->GetTriangles(0).size(), 6u);
    EXPECT_EQ(merged->vertices()[0], Vector3(0, 0, 0)); // matrices not applied
    // Each input has a single sub-mesh, number 0, so asking for number 1 fails.
    EXPECT_THROW(Mesh::Combine({{first, 1, moved}}, true, true), std::out_of_range);
}

} // namespace
} // namespace Engine
