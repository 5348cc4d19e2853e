/*
 * Moves an object frame by frame and checks what its trail keeps and draws. Points are recorded
 * while frames run, so a position set without a frame after it leaves no trace. The first test
 * follows the points through their life by count and bounds; the second asks for the mesh built
 * for one camera and checks its shape, colours and facing.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/object/GameObject.h"
#include "engine/transform/Transform.h"
#include "tests/engine/math/MathPrinters.h"
#include "tests/engine/render/FrontNormals.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(TrailRendererTest, BoundsCoverTheRecentPathOnly) {
    Testing::TestRuntime test;
    GameObject* mover = GameObject::Create("mover");
    auto* trail = mover->AddComponent<TrailRenderer>();
    trail->time = 1.0f;
    test.Frame();
    // Five steps of 0.1 s stay within the trail's time of 1 s, so the starting point is still
    // held: 1 + 5 = 6 points.
    for (int step = 1; step <= 5; ++step) {
        mover->transform().SetPosition({static_cast<float>(step), 0, -static_cast<float>(step)});
        test.Frame(0.1);
    }
    EXPECT_EQ(trail->positionCount(), 6);
    EXPECT_EQ(trail->bounds().min(), Vector3(0, 0, -5));
    EXPECT_EQ(trail->bounds().max(), Vector3(5, 0, 0));

    mover->transform().SetPosition({5.05f, 0, -5}); // closer than minVertexDistance
    test.Frame(0.1);
    EXPECT_EQ(trail->positionCount(), 6);

    test.Run(1.5); // standing still: the old points age away
    EXPECT_EQ(trail->positionCount(), 0);
    // With no points left the bounds shrink to the mover's own position, including the last 0.05
    // that added no point.
    EXPECT_EQ(trail->bounds().center, Vector3(5.05f, 0, -5));
    EXPECT_EQ(trail->bounds().size(), Vector3::zero());
}

TEST(TrailRendererTest, DrawsARibbonFacingTheCameraNarrowingAndFadingToItsOldestPoint) {
    Testing::TestRuntime test;
    GameObject* mover = GameObject::Create("mover");
    auto* trail = mover->AddComponent<TrailRenderer>();
    trail->startWidth = 2;
    trail->endWidth = 0.5f;
    trail->startColor = Color::red();
    trail->endColor = Color(1, 0, 0, 0);
    GameObject* eye = GameObject::Create("camera");
    eye->transform().SetPosition({0, 10, 0});
    eye->transform().SetRotation(Quaternion::Euler(90, 0, 0)); // looking down
    auto* camera = eye->AddComponent<Camera>();

    test.Frame();
    EXPECT_EQ(trail->DrawnMesh(*camera), nullptr); // one point is no ribbon
    for (float x : {1.0f, 2.0f}) {
        mover->transform().SetPosition({x, 0, 0});
        test.Frame();
    }
    std::shared_ptr<const Mesh> ribbon = trail->DrawnMesh(*camera);
    ASSERT_NE(ribbon, nullptr);
    // Three points give two vertices each; the two stretches between them take two triangles each,
    // so 2 * 2 * 3 = 12 indices.
    ASSERT_EQ(ribbon->vertexCount(), 6);
    ASSERT_EQ(ribbon->triangles().size(), 12u);
    // Newest point first: full width across the path (along z, seen from above), full colour.
    const auto& v = ribbon->vertices();
    EXPECT_FLOAT_EQ(Vector3::Distance(v[0], v[1]), 2);
    EXPECT_EQ((v[0] + v[1]) / 2, Vector3(2, 0, 0));
    EXPECT_NEAR(std::abs(v[0].z - v[1].z), 2, 1e-5f);
    // Vertices 4 and 5 belong to the oldest point, at x = 0.
    EXPECT_FLOAT_EQ(Vector3::Distance(v[4], v[5]), 0.5f);
    EXPECT_EQ(ribbon->colors()[0], Color::red());
    EXPECT_EQ(ribbon->colors()[4], Color(1, 0, 0, 0));
    EXPECT_EQ(ribbon->uv()[4], Vector2(1, 0));
    for (const Vector3& front : Testing::FrontNormals(*ribbon)) {
        EXPECT_GT(front.y, 0) << "the ribbon turns its back on the camera";
    }
}

} // namespace
} // namespace Engine
