/*
 * Checks which renderers a camera draws and in what sequence. Each test places named objects along
 * the z axis, collects the camera's draw items and reads the result as one string of material
 * names. Items are collected anew on each call, so changes to sorting order, queue, camera or
 * culling mask take effect at the next reading. The camera starts at the origin looking along +Z.
 */
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderQueue.h"
#include "engine/transform/Transform.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <string>

namespace Engine {
namespace {

class RenderQueueTest : public ::testing::Test {
protected:
    RenderQueueTest() {
        GameObject* eye = GameObject::Create("camera");
        camera = eye->AddComponent<Camera>();
    }

    // Gives the object a material of its own carrying the same name, which is what Order() prints.
    // Sharing one material would make objects indistinguishable there and let a queue set for one
    // affect the others.
    MeshRenderer* Place(const std::string& name, const Vector3& at, Material::Blend blend,
                        std::shared_ptr<Mesh> mesh = Primitives::Box()) {
        GameObject* object = GameObject::Create(name);
        object->transform().SetPosition(at);
        object->AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
        auto* renderer = object->AddComponent<MeshRenderer>();
        auto material = std::make_shared<Material>(name);
        material->blend = blend;
        renderer->SetSharedMaterial(material);
        return renderer;
    }

    std::string Order() const {
        std::string order;
        for (const DrawItem& item : CollectDrawItems(*camera)) {
            order += (order.empty() ? "" : " ") + item.material->GetName();
        }
        return order;
    }

    // Built before the constructor body runs, so the camera object has a runtime to be created in.
    Testing::TestRuntime test;
    Camera* camera = nullptr;
};

TEST_F(RenderQueueTest, OpaqueFirstThenTransparentFarthestFirstBySortingOrder) {
    MeshRenderer* near = Place("glassNear", {0, 0, 5}, Material::Blend::Transparent);
    MeshRenderer* far = Place("glassFar", {0, 0, 30}, Material::Blend::Transparent);
    Place("wall", {0, 0, 40}, Material::Blend::Opaque);
    Place("glow", {0, 0, 10}, Material::Blend::Additive);
    // The wall is opaque and goes first although it is the farthest at 40. The blended ones follow
    // by distance, 30, 10, 5, with additive and transparent sorted together.
    EXPECT_EQ(Order(), "wall glassFar glow glassNear");

    // A higher sorting order draws later whatever the distance; a queue set by hand comes first.
    far->sortingOrder = 1;
    EXPECT_EQ(Order(), "wall glow glassNear glassFar");
    // 2600 lies below the queue that blended materials get by default but after the opaque wall,
    // so glassNear moves between the wall and the glow despite being the nearest.
    near->sharedMaterial()->SetRenderQueue(2600);
    EXPECT_EQ(Order(), "wall glassNear glow glassFar");

    // From the other side (the wall now behind the camera) the distances turn round.
    camera->transform().SetPosition({0, 0, 35});
    camera->transform().SetRotation(Quaternion::Euler(0, 180, 0));
    // A negative queue removes the one set by hand, and the blend mode decides again. Seen from z
    // = 35 the distances are 30 for glassNear, 25 for the glow and 5 for glassFar.
    near->sharedMaterial()->SetRenderQueue(-1);
    far->sortingOrder = 0;
    EXPECT_EQ(Order(), "glassNear glow glassFar");
}

TEST_F(RenderQueueTest, LeavesOutWhatTheCameraCannotOrMayNotDraw) {
    Place("seen", {0, 0, 10}, Material::Blend::Opaque);
    Place("behind", {0, 0, -10}, Material::Blend::Opaque);
    // Sits exactly where "seen" does, as do the next two, so only the layer, the enabled flag or
    // the active state can keep them out.
    Place("hidden", {0, 0, 10}, Material::Blend::Opaque)->gameObject()->layer = 5;
    Place("off", {0, 0, 10}, Material::Blend::Opaque)->SetEnabled(false);
    Place("inactive", {0, 0, 10}, Material::Blend::Opaque)->gameObject()->SetActive(false);
    // Sets each bit except bit 5, which hides layer 5 and leaves the others visible.
    camera->cullingMask = ~(1 << 5);
    EXPECT_EQ(Order(), "seen");

    // Slots past the sub-meshes and empty slots draw nothing; each sub-mesh has its slot.
    auto twoParts = Primitives::Box();
    twoParts->SetSubMeshCount(2);
    twoParts->SetTriangles({0, 1, 2}, 1);
    MeshRenderer* parts = Place("first", {0, 0, 12}, Material::Blend::Opaque, twoParts);
    // Sub-mesh 0 draws with "first", sub-mesh 1 meets the empty slot, and "third" in slot 2 has no
    // sub-mesh to draw.
    parts->SetSharedMaterials({parts->sharedMaterial(), nullptr, std::make_shared<Material>("third")});
    EXPECT_EQ(Order(), "seen first");
    parts->SetSharedMaterials({parts->sharedMaterial(), std::make_shared<Material>("second")});
    std::vector<DrawItem> items = CollectDrawItems(*camera);
    // One item for "seen" and two for the box, whose second sub-mesh now has a material. The check
    // must stop the test on failure because the next line reads the third item.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[2].subMesh, 1);
}

} // namespace
} // namespace Engine
