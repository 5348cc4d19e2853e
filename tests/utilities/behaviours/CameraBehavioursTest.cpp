/*
 * Tests two behaviours that depend on the main camera: one turns its object to face it, the other
 * removes objects that are not rendered. Each test creates its own runtime and then a tagged
 * camera where one is needed, and moves time on in chosen frames. The turning tests compare
 * directions just before and just after a turn is due. The removal tests hold Refs, which read
 * null once their object or component is gone.
 */
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "engine/transform/Transform.h"
#include "tests/support/TestRuntime.h"
#include "tests/utilities/behaviours/BuildWithSettings.h"
#include "utilities/behaviours/DestroyIfNotRendered.h"
#include "utilities/behaviours/RotateTowardsCamera.h"

#include <gtest/gtest.h>

namespace {

using Common::Behaviours::RotateTowardsCamera;
using Engine::GameObject;
using Engine::Vector3;

// A renderer with nothing but bounds around its own origin, enough for a camera to decide whether
// it is in view.
struct BoxRenderer : Engine::Renderer {
    Engine::Bounds localBounds() const override { return {Vector3(), Vector3::one()}; }
};

// The tag is what marks this camera as the main one, so it is set before the component is added.
Engine::Camera* MainCamera(const Vector3& position) {
    GameObject* object = GameObject::Create("Main Camera");
    object->tag = "MainCamera";
    object->transform().SetPosition(position);
    return object->AddComponent<Engine::Camera>();
}

// Settings are written inside the template build, so the component wakes up with them in place.
// The build runs before BuildWithSettings returns, which is why the captured pointer is filled by
// then.
RotateTowardsCamera* MakeTurner(bool realtime, bool fixX, bool fixZ) {
    RotateTowardsCamera* turner = nullptr;
    Testing::BuildWithSettings([&](GameObject* parent) {
        GameObject* object = GameObject::Create("Turner", parent);
        turner = object->AddComponent<RotateTowardsCamera>();
        turner->realtime = realtime;
        turner->fixRotationX = fixX;
        turner->fixRotationZ = fixZ;
        return object;
    });
    return turner;
}

TEST(RotateTowardsCameraTest, FacesTheCameraOncePerPhysicsStepKeepingFixedAxes) {
    Testing::TestRuntime test;
    MainCamera({10, 5, 10});
    RotateTowardsCamera* free = MakeTurner(false, false, false);
    RotateTowardsCamera* yawOnly = MakeTurner(false, true, true);
    // With x and z fixed, only the yaw may change. The camera at (10, 5, 10) lies equally far
    // along x and z, so the yaw is 45 degrees, while its height of 5 would tilt a free turner but
    // must leave this one level.
    yawOnly->transform().SetEulerAngles({0, 0, 0});

    test.Frame(0.01); // no physics step yet
    EXPECT_EQ(free->transform().forward(), Vector3::forward());
    test.Frame(0.01);
    EXPECT_EQ(free->transform().forward(), Vector3(10, 5, 10).normalized());
    Vector3 yawAngles = yawOnly->transform().eulerAngles();
    EXPECT_NEAR(yawAngles.x, 0, 1e-3);
    EXPECT_NEAR(yawAngles.y, 45, 1e-3);
    EXPECT_NEAR(yawAngles.z, 0, 1e-3);
}

TEST(RotateTowardsCameraTest, RealtimeModeTurnsAtMostEveryTwoHundredthsOfASecond) {
    Testing::TestRuntime test;
    Engine::Camera* camera = MainCamera({0, 0, 10});
    RotateTowardsCamera* turner = MakeTurner(true, false, false);
    Engine::Time::SetTimeScale(0); // no physics steps: real time alone drives it

    // The first turn happens here, at 0.01 s, and sets the next one for after 0.01 + 0.02 = 0.03
    // s. The camera is straight ahead, so the direction does not change yet.
    test.Frame(0.01);
    EXPECT_EQ(turner->transform().forward(), Vector3::forward());
    camera->transform().SetPosition({10, 0, 0});
    test.Frame(0.01); // 0.02: the next turn is due after 0.03
    EXPECT_EQ(turner->transform().forward(), Vector3::forward());
    // Real time is now 0.035 s, past the due time, so the turner catches up with the camera's new
    // place on the right.
    test.Frame(0.015);
    EXPECT_EQ(turner->transform().forward(), Vector3::right());
}

TEST(DestroyIfNotRenderedTest, RemovesObjectsNoCameraSees) {
    Testing::TestRuntime test;
    MainCamera({0, 0, 0});
    // The renderer sits on a child while the behaviour is on the parent, so the search has to
    // reach down the hierarchy, and removal takes the whole parent. The child is added first so
    // that it is there to be found.
    auto rendered = [](const char* name, const Vector3& position) {
        GameObject* object = GameObject::Create(name);
        object->transform().SetPosition(position);
        GameObject::Create("Mesh", object)->AddComponent<BoxRenderer>();
        object->AddComponent<DestroyIfNotRendered>();
        return Engine::Ref<GameObject>(object);
    };
    // The camera stands at the origin looking along positive z: z = 10 is in view and z = -10 is
    // behind it.
    Engine::Ref<GameObject> seen = rendered("Seen", {0, 0, 10});
    Engine::Ref<GameObject> behind = rendered("Behind", {0, 0, -10});
    test.Frame();
    EXPECT_NE(seen.Get(), nullptr);
    EXPECT_EQ(behind.Get(), nullptr);

    // Having been seen once does not protect an object; the check goes on in later frames.
    seen.Get()->transform().SetPosition({0, 0, -10});
    test.Frame();
    EXPECT_EQ(seen.Get(), nullptr);
}

TEST(DestroyIfNotRenderedTest, WithoutARendererOnlyTheComponentGoes) {
    Testing::TestRuntime test;
    Testing::LogCapture log;
    Engine::Ref<GameObject> bare = GameObject::Create("Bare");
    Engine::Ref<DestroyIfNotRendered> component = bare.Get()->AddComponent<DestroyIfNotRendered>();
    test.Frames(2);
    EXPECT_EQ(component.Get(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "DestroyIfNotRendered couldn't find renderer!"));
    EXPECT_NE(bare.Get(), nullptr);
}

} // namespace
