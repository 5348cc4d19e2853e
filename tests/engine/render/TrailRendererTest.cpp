#include "engine/render/TrailRenderer.h"

#include "engine/object/GameObject.h"
#include "engine/transform/Transform.h"
#include "tests/engine/math/MathPrinters.h"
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
    EXPECT_EQ(trail->bounds().center, Vector3(5.05f, 0, -5));
    EXPECT_EQ(trail->bounds().size(), Vector3::zero());
}

} // namespace
} // namespace Engine
