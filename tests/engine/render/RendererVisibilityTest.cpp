/*
 * Moves, scales and switches one box and one camera, and after each change asks the box's renderer
 * whether it is visible. The answer has to follow from the camera's current pose and from the
 * enabled and active states, as no frame is run in between. The table covers geometry, the steps
 * after it the switches.
 */
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/transform/Transform.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

struct BoxRenderer : Renderer {
    Bounds box{Vector3(), Vector3::one()};
    Bounds localBounds() const override { return box; }
};

TEST(RendererVisibilityTest, BoxesReachingIntoACamerasViewAreVisible) {
    Testing::TestRuntime test;
    Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    BoxRenderer* renderer = GameObject::Create("Box")->AddComponent<BoxRenderer>();
    // The camera at the origin looks along +Z with 60 degrees vertically: at a distance of 10.5 the
    // view reaches 6.06 up.
    struct Case {
        Vector3 center;
        float size;
        bool visible;
    };
    // The box of size 100 encloses the camera and still counts as seen. The last one spans z 0.05
    // to 0.15: ahead of the camera, yet too near to be drawn.
    const Case cases[] = {
        {{0, 0, 10}, 1, true},     {{0, 0, -10}, 1, false},     {{500, 0, 10}, 1, false},
        {{0, 0, 2000}, 1, false},  {{0, 0, 0}, 100, true},      {{0, 6.2f, 10}, 1, true},
        {{0, 6.7f, 10}, 1, false}, {{0, 0, 0.1f}, 0.1f, false},
    };
    for (const Case& c : cases) {
        renderer->transform().SetPosition(c.center);
        renderer->transform().SetLocalScale(Vector3::one() * c.size);
        EXPECT_EQ(renderer->isVisible(), c.visible) << c.center.x << "," << c.center.y << "," << c.center.z;
    }

    // Each change below is undone before the next, so a hidden box has one cause at a time.
    renderer->transform().SetPosition({0, 0, 10});
    renderer->transform().SetLocalScale(Vector3::one());
    camera->transform().SetEulerAngles({0, 180, 0});
    EXPECT_FALSE(renderer->isVisible());
    camera->transform().SetEulerAngles({0, 0, 0});
    renderer->SetEnabled(false);
    EXPECT_FALSE(renderer->isVisible());
    renderer->SetEnabled(true);
    camera->SetEnabled(false);
    EXPECT_FALSE(renderer->isVisible());
    camera->SetEnabled(true);
    camera->gameObject()->SetActive(false);
    EXPECT_FALSE(renderer->isVisible());
}

} // namespace
} // namespace Engine
