/*
 * Checks the camera's conversions between world, viewport, screen and ray against positions worked
 * out by hand from the field of view and the screen size. Expected points are laid out in camera
 * space and carried into the world through the camera's transform, so a conversion that ignored
 * position or rotation would show up. Perspective and orthographic modes share the same turned
 * camera. The choice of main camera is tested apart, in a runtime that starts without any camera.
 */
#include "engine/render/Camera.h"

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/transform/Transform.h"
#include "tests/engine/math/MathPrinters.h"
#include "tests/support/TestRuntime.h"

#include <cmath>
#include <gtest/gtest.h>

namespace Engine {
namespace {

// Compares per axis, so a failure names the component that is off. The tolerance is absolute, and
// screen results need a looser one than viewport results because they are in pixels.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// An 800 x 600 screen and a camera placed and turned away from the world axes.
class CameraTest : public ::testing::Test {
protected:
    // The runtime member is already built when this body runs, which matters because the screen
    // size is set on its device and the object is created within it. With 800 x 600 the default
    // aspect is 4:3.
    CameraTest() {
        test.runtime().device().screenWidth = 800;
        test.runtime().device().screenHeight = 600;
        GameObject* object = GameObject::Create("camera");
        object->transform().SetPosition({1, 2, 3});
        object->transform().SetEulerAngles({10, 30, 0});
        camera = object->AddComponent<Camera>();
    }

    // The world point at camera-space `local`.
    Vector3 World(const Vector3& local) const {
        // Leaves scale out: the local point is rotated, then moved, so local z is the distance
        // along the camera's forward axis.
        return camera->transform().position() + camera->transform().rotation() * local;
    }

    Testing::TestRuntime test;
    Camera* camera = nullptr;
};

TEST_F(CameraTest, PerspectiveProjectsTheViewEdgesOntoTheScreenEdges) {
    // Half the field of view is 30 degrees, so the half height is about 0.577 per unit of distance
    // and the half width about 0.770. Multiplying either by a point's distance puts that point on
    // a view edge.
    const float halfHeight = std::tan(30.0f * Mathf::Deg2Rad); // per unit of distance, fov 60
    const float halfWidth = halfHeight * 800.0f / 600.0f;
    EXPECT_FLOAT_EQ(camera->aspect(), 800.0f / 600.0f);
    ExpectNear(camera->WorldToScreenPoint(World({0, 0, 10})), {400, 300, 10}, 1e-3f, "straight ahead");
    ExpectNear(camera->WorldToScreenPoint(World({0, halfHeight * 10, 10})), {400, 600, 10}, 1e-2f,
               "top edge");
    ExpectNear(camera->WorldToScreenPoint(World({-halfWidth * 4, -halfHeight * 4, 4})), {0, 0, 4}, 1e-2f,
               "bottom-left corner");
    ExpectNear(camera->WorldToViewportPoint(World({halfWidth * 2, 0, 2})), {1, 0.5f, 2}, 1e-5f, "right edge");

    // A set aspect replaces the one derived from the screen: the right edge moves out to twice the
    // half height yet still lands on pixel 800. ResetAspect brings back 4:3.
    camera->SetAspect(2.0f);
    ExpectNear(camera->WorldToScreenPoint(World({2 * halfHeight * 10, 0, 10})), {800, 300, 10}, 1e-2f,
               "right edge, aspect 2");
    camera->ResetAspect();
    EXPECT_FLOAT_EQ(camera->aspect(), 800.0f / 600.0f);
}

TEST_F(CameraTest, OrthographicIgnoresTheDistance) {
    camera->orthographic = true;
    camera->orthographicSize = 5;
    // The orthographic size is half the view height, so 5 units up is the top edge and 5 * 4 / 3,
    // about 6.67 units, is the right edge at whichever distance.
    const float halfWidth = 5.0f * 800.0f / 600.0f;
    ExpectNear(camera->WorldToScreenPoint(World({0, 5, 7})), {400, 600, 7}, 1e-2f, "top edge near");
    ExpectNear(camera->WorldToScreenPoint(World({0, 5, 700})), {400, 600, 700}, 1e-2f, "top edge far");
    ExpectNear(camera->WorldToScreenPoint(World({halfWidth, -5, 2})), {800, 0, 2}, 1e-2f, "bottom-right");
}

TEST_F(CameraTest, ScreenToWorldInvertsWorldToScreen) {
    // The z of a screen point is its distance along the camera's forward axis, not a depth between
    // 0 and 1. The last point lies outside the 800 x 600 screen, and the round trip must hold
    // there too.
    const Vector3 screenPoints[] = {
        {400, 300, 10}, {0, 0, 0.5f}, {800, 600, 50}, {123, 456, 7.5f}, {-50, 700, 3}};
    for (bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        for (const Vector3& screen : screenPoints) {
            Vector3 world = camera->ScreenToWorldPoint(screen);
            ExpectNear(camera->WorldToScreenPoint(world), screen, 2e-2f,
                       orthographic ? "ortho" : "perspective");
            EXPECT_NEAR(Vector3::Dot(world - camera->transform().position(), camera->transform().forward()),
                        screen.z, 1e-3f);
        }
    }
}

TEST_F(CameraTest, RaysStartOnTheNearPlaneAndRunThroughThePixel) {
    Vector3 topEdge = World({0, std::tan(30.0f * Mathf::Deg2Rad) * 10, 10});
    Ray ray = camera->ScreenPointToRay({400, 600, 0});
    EXPECT_NEAR(Vector3::Dot(ray.origin - camera->transform().position(), camera->transform().forward()),
                camera->nearClipPlane, 1e-4f);
    // GetPoint reaches the edge point at exactly this distance only if the ray's direction has
    // unit length and passes through it.
    float along = Vector3::Distance(ray.origin, topEdge);
    ExpectNear(ray.GetPoint(along), topEdge, 1e-3f, "perspective ray");

    camera->orthographic = true;
    ray = camera->ScreenPointToRay({400, 600, 0});
    ExpectNear(ray.direction, camera->transform().forward(), 1e-5f, "ortho direction");
    ExpectNear(ray.origin, World({0, camera->orthographicSize, camera->nearClipPlane}), 1e-4f,
               "ortho origin");
}

TEST(CameraMainTest, IsTheFirstEnabledTaggedCameraOnAnActiveObject) {
    Testing::TestRuntime test;
    auto make = [](const char* name, const char* tag) {
        GameObject* object = GameObject::Create(name);
        object->tag = tag;
        return object->AddComponent<Camera>();
    };
    EXPECT_EQ(Camera::main(), nullptr);
    // These three come before the valid cameras, so a lookup that skipped the tag, the enabled
    // flag or the object's active state would return one of them instead of "first".
    make("untagged", "Untagged");
    make("disabled", "MainCamera")->SetEnabled(false);
    make("inactive", "MainCamera")->gameObject()->SetActive(false);
    Camera* first = make("first", "MainCamera");
    Camera* second = make("second", "MainCamera");
    EXPECT_EQ(Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
}

} // namespace
} // namespace Engine
