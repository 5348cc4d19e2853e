/*
 * Combines small quads placed on scene objects and checks the merged mesh index by index. Quad
 * builds the geometry, and Source puts it on a new object with a renderer and returns the entry
 * that CustomCombine takes. The tests cover grouping by material, vertex channels that only some
 * sources have, and the choice between world placement and placement relative to the root. Each
 * test sets up a TestRuntime before it creates any object.
 */
#include "utilities/meshes/MeshCombiner.h"

#include "engine/object/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "tests/engine/math/MathPrinters.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

using Common::Utils::CustomCombineInstance;
using Common::Utils::MeshCombiner;
using Engine::GameObject;
using Engine::Material;
using Engine::Mesh;
using Engine::Vector3;

// A quad of two triangles in the XY plane plus an unused vertex, one sub-mesh per triangle when
// split.
std::shared_ptr<Mesh> Quad(bool split) {
    auto mesh = std::make_shared<Mesh>("quad");
    // The fifth vertex belongs to no triangle, so it shows whether the combiner drops what is
    // unused.
    mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {5, 5, 5}});
    if (split) {
        mesh->SetSubMeshCount(2);
        mesh->SetTriangles({0, 1, 2}, 0);
        // Both triangles use vertices 0 and 2, so the split quad has corners shared across its
        // sub-meshes.
        mesh->SetTriangles({0, 2, 3}, 1);
    } else {
        mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    }
    return mesh;
}

// The mesh goes into the entry and the materials onto the renderer, so the combiner has to bring
// them together by index: sub-mesh 0 goes with the first material, sub-mesh 1 with the second.
CustomCombineInstance Source(const std::string& name, const Vector3& at, std::shared_ptr<Mesh> mesh,
                             std::vector<std::shared_ptr<Material>> materials, GameObject* parent = nullptr) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform().SetPosition(at);
    auto* renderer = object->AddComponent<Engine::MeshRenderer>();
    renderer->SetSharedMaterials(std::move(materials));
    CustomCombineInstance entry;
    entry.combineInstance.mesh = std::move(mesh);
    entry.meshRenderer = renderer;
    entry.orginTransform = &object->transform();
    return entry;
}

TEST(MeshCombinerTest, OneSubMeshPerMaterialHoldingOnlyTheVerticesItsTrianglesUse) {
    Testing::TestRuntime test;
    auto a = std::make_shared<Material>("A"), b = std::make_shared<Material>("B");
    std::vector<CustomCombineInstance> sources{Source("first", {0, 0, 0}, Quad(true), {a, b}),
                                               Source("second", {10, 0, 0}, Quad(false), {b})};
    auto merged = MeshCombiner::CustomCombine(sources, true, false);
    ASSERT_EQ(merged->subMeshCount(), 2);
    // A: the first object's first triangle only. B: its second triangle, then the whole second quad.
    EXPECT_EQ(merged->GetTriangles(0), (std::vector<int>{0, 1, 2}));
    // A's triangle takes vertices 0 to 2. The first quad's second triangle {0, 2, 3} gets new
    // vertices 3, 4, 5, since corners are not shared between sub-meshes. The second quad's {0, 1,
    // 2, 0, 2, 3} becomes 6, 7, 8, 6, 8, 9, reusing corners within itself.
    EXPECT_EQ(merged->GetTriangles(1), (std::vector<int>{3, 4, 5, 6, 7, 8, 6, 8, 9}));
    // The unused corner (5, 5, 5) is left out; vertices are in order of first use.
    ASSERT_EQ(merged->vertexCount(), 3 + 3 + 4);
    // Vertex 4 is corner 2 of the first quad, the second corner its B triangle uses.
    EXPECT_EQ(merged->vertices()[4], Vector3(1, 1, 0));
    EXPECT_EQ(merged->vertices()[6], Vector3(10, 0, 0));
    // Corner 3 of the second quad, (1, 0, 0), moved by its object's 10 along x.
    EXPECT_EQ(merged->vertices()[9], Vector3(11, 0, 0));
    EXPECT_EQ(merged->normals().size(), 10u);
    // The quads set no normals of their own. The expected direction follows from the winding: (0,
    // 1, 0) cross (1, 1, 0) is (0, 0, -1).
    EXPECT_EQ(merged->normals()[0], Vector3(0, 0, -1));

    // One material shared by both: one sub-mesh, the first object's triangles first.
    std::vector<CustomCombineInstance> same{Source("x", {0, 0, 0}, Quad(false), {a}),
                                            Source("y", {0, 2, 0}, Quad(false), {a})};
    auto single = MeshCombiner::CustomCombine(same, true, true);
    EXPECT_EQ(single->subMeshCount(), 1);
    EXPECT_EQ(single->vertexCount(), 8);
    EXPECT_EQ(single->vertices()[4], Vector3(0, 2, 0));
}

TEST(MeshCombinerTest, MissingChannelsBecomeZerosForTheSourcesWithoutThem) {
    Testing::TestRuntime test;
    auto a = std::make_shared<Material>("A");
    auto lit = Quad(false);
    // One entry per vertex, the unused fifth included; only four of them reach the merged mesh.
    lit->SetUVs(1, std::vector<Engine::Vector2>(5, {0.5f, 0.25f}));
    std::vector<CustomCombineInstance> sources{Source("lit", {}, lit, {a}), Source("plain", {}, Quad(false), {a})};
    auto merged = MeshCombiner::CustomCombine(sources, true, false);
    const auto& uv2 = merged->GetUVs(1);
    // Four used corners from each quad: entries 0 to 3 come from the lit one, 4 to 7 are the zeros
    // that keep the channel as long as the vertex list.
    ASSERT_EQ(uv2.size(), 8u);
    EXPECT_EQ(uv2[3], Engine::Vector2(0.5f, 0.25f));
    EXPECT_EQ(uv2[4], Engine::Vector2(0, 0));
    // A channel that no source has stays empty and is not filled with zeros.
    EXPECT_TRUE(merged->GetUVs(2).empty());
}

TEST(MeshCombinerTest, WithoutWorldPlacementObjectsAreBakedRelativeToTheirRootWhichStaysPut) {
    Testing::TestRuntime test;
    GameObject* root = GameObject::Create("root");
    root->transform().SetPosition({10, 0, 0});
    root->transform().SetEulerAngles({0, 90, 0});
    std::vector<CustomCombineInstance> sources{
        Source("child", {}, Quad(false), {std::make_shared<Material>("A")}, root)};
    // Source has already set a world position, so the local one has to be set after it to take
    // effect.
    sources[0].orginTransform->SetLocalPosition({0, 1, 0});
    auto merged = MeshCombiner::CustomCombine(sources, false, false);
    // Corner 0 lands at the child's local position; the root's offset of 10 does not enter.
    EXPECT_EQ(merged->vertices()[0], Vector3(0, 1, 0));
    EXPECT_EQ(root->transform().position(), Vector3(10, 0, 0));
    EXPECT_NEAR(root->transform().eulerAngles().y, 90, 1e-3f);
}

} // namespace
