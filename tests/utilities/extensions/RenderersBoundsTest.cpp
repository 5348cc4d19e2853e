/*
 * Builds small scenes of cubes and trails, then measures the box around their renderers, first in
 * space relative to the measured object and then as a rectangle on the screen. Trails and inactive
 * objects are placed far away, so that counting one by mistake would visibly change the box.
 */
#include "utilities/extensions/RenderersBounds.h"

#include "engine/math/Mathf.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/transform/Transform.h"
#include "tests/engine/math/MathPrinters.h"
#include "tests/support/TestRuntime.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using Common::Utils::RenderersBounds;
using Engine::GameObject;
using Engine::Vector3;

// A cube from (-1, -1, -1) to (1, 1, 1) drawn on a new object at `localPosition` under `parent`.
GameObject* Cube(const char* name, GameObject* parent, const Vector3& localPosition) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform().SetLocalPosition(localPosition);
    auto mesh = std::make_shared<Engine::Mesh>("cube");
    // Two opposite corners are enough, because only the extent of the mesh matters here.
    mesh->SetVertices({{-1, -1, -1}, {1, 1, 1}});
    object->AddComponent<Engine::MeshFilter>()->SetSharedMesh(mesh);
    object->AddComponent<Engine::MeshRenderer>();
    return object;
}

// A trail that has been dragged from the origin to (100, 0, 0).
void MovedTrail(Testing::TestRuntime& test, GameObject* parent) {
    GameObject* trail = GameObject::Create("trail", parent);
    trail->AddComponent<Engine::TrailRenderer>();
    // The frame before the move lets the trail start at its old place, and the one after it lets
    // the trail take in the new position.
    test.Frame();
    trail->transform().SetPosition({100, 0, 0});
    test.Frame();
}

// The root sits at x = 5 but is measured as -1..1 around itself. The child at local x = 3 reaches
// 4, so the middle is (-1 + 4) / 2 = 1.5.
TEST(RenderersBoundsTest, MeasuresActiveRenderersRelativeToTheObject) {
    Testing::TestRuntime test;
    GameObject* root = Cube("root", nullptr, {5, 0, 0});
    Cube("child", root, {3, 0, 0});
    // If it were counted, this cube would pull the minimum x down to -51.
    Cube("hidden", root, {-50, 0, 0})->SetActive(false);
    MovedTrail(test, root);

    Engine::Bounds box = RenderersBounds::MaximumBounds(root);
    EXPECT_EQ(box.min(), Vector3(-1, -1, -1));
    EXPECT_EQ(box.max(), Vector3(4, 1, 1));
    EXPECT_EQ(RenderersBounds::MiddlePoint(root), Vector3(1.5f, 0, 0));
}

// A trail alone does not count as something to measure. The centre is then 0, not the object's
// position, and the size is minus infinity, so a negative size marks the empty result.
TEST(RenderersBoundsTest, NothingToMeasureLeavesTheStartingCorners) {
    Testing::TestRuntime test;
    GameObject* root = GameObject::Create("root");
    root->transform().SetPosition({2, 3, 4});
    MovedTrail(test, root);

    Engine::Bounds box = RenderersBounds::MaximumBounds(root);
    EXPECT_EQ(box.center.x, 0.0f);
    EXPECT_EQ(box.center.y, 0.0f);
    EXPECT_EQ(box.center.z, 0.0f);
    const float minusInfinity = -std::numeric_limits<float>::infinity();
    EXPECT_EQ(box.size().x, minusInfinity);
    EXPECT_EQ(box.size().y, minusInfinity);
    EXPECT_EQ(box.size().z, minusInfinity);
}

TEST(RenderersBoundsTest, ScreenRectangleAroundTheProjectedBox) {
    Testing::TestRuntime test;
    // The screen size enters the result twice: as the aspect ratio 4:3 and as the scale from
    // projected units to pixels.
    test.runtime().device().screenWidth = 800;
    test.runtime().device().screenHeight = 600;
    auto* cam = GameObject::Create("camera")->AddComponent<Engine::Camera>(); // at the origin, fov 60
    GameObject* element = Cube("element", nullptr, {0, 0, 10});

    // The near face at distance 9 spans the widest: half a unit over 9 times the focal length.
    const float focal = 1.0f / std::tan(30.0f * Engine::Mathf::Deg2Rad);
    // About 1.732 / 9 * 300 = 57.7 pixels. The half width comes out the same, since dividing by
    // the aspect ratio cancels the wider screen.
    const float halfHeight = focal / 9.0f * 300.0f;
    const float halfWidth = focal / (800.0f / 600.0f) / 9.0f * 400.0f;
    struct Case {
        float multiplier;
        float scale;
    };
    // The multiplier scales the rectangle about its own centre: with 2 it is about 231 pixels wide
    // and still centred on (400, 300).
    for (Case c : {Case{1, 1}, Case{2, 2}, Case{0.5f, 0.5f}}) {
        Engine::Rect rect = RenderersBounds::Calculate3DElementRectOnUI(element, *cam, c.multiplier);
        EXPECT_NEAR(rect.width, 2 * halfWidth * c.scale, 1e-2f) << c.multiplier;
        EXPECT_NEAR(rect.height, 2 * halfHeight * c.scale, 1e-2f) << c.multiplier;
        EXPECT_NEAR(rect.center().x, 400, 1e-2f) << c.multiplier;
        EXPECT_NEAR(rect.center().y, 300, 1e-2f) << c.multiplier;
    }
}

} // namespace
