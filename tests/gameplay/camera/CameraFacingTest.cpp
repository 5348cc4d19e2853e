/*
 * Checks two components that orient an object from a camera. CameraFacing turns its object against
 * the camera's view direction once, when it becomes active, and keeps that direction afterwards;
 * ForwardCopier instead follows a referenced transform frame by frame. The billboard tests
 * therefore read the result straight after creation, while the copier test has to run frames of a
 * chosen length.
 */
#include "gameplay/camera/CameraFacing.h"

#include "core/events/values/ReferenceValue.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/transform/Transform.h"
#include "gameplay/camera/ForwardCopier.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using Engine::GameObject;
using Engine::Quaternion;
using Engine::Vector3;

// Compares by component with a tolerance, since directions that pass through a quaternion do not
// come out exact.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
    EXPECT_NEAR(actual.z, expected.z, 1e-3);
}

Engine::Camera* MakeCamera(const char* tag, const Quaternion& rotation) {
    GameObject* object = GameObject::Create("Camera");
    object->tag = tag;
    object->transform().SetRotation(rotation);
    return object->AddComponent<Engine::Camera>();
}

CameraFacing* MakeBillboard(bool reverse, CameraFacing::Axis axis, Engine::Camera* reference = nullptr) {
    GameObject* object = GameObject::Create("Billboard");
    // The object stays inactive while the fields are set, because the component does its work on
    // activation. On an active object it would already have run with default values.
    object->SetActive(false);
    auto* facing = object->AddComponent<CameraFacing>();
    facing->reverseFace = reverse;
    facing->axis = axis;
    facing->_referenceCamera = reference;
    object->SetActive(true);
    return facing;
}

TEST(CameraFacingTest, FacesTheMainCameraAsItStoodWhenMade) {
    Testing::TestRuntime test;
    // Made before the billboards, which look for the main camera as they are activated.
    Engine::Camera* camera = MakeCamera("MainCamera", Quaternion::Euler(0, 90, 0)); // looks along +x

    struct Case {
        bool reverse;
        CameraFacing::Axis axis;
        Vector3 forward;
        Vector3 up;
    };
    for (const Case& c : {Case{false, CameraFacing::Axis::Up, {-1, 0, 0}, {0, 1, 0}},
                          Case{true, CameraFacing::Axis::Up, {1, 0, 0}, {0, 1, 0}},
                          Case{false, CameraFacing::Axis::Down, {-1, 0, 0}, {0, -1, 0}},
                          Case{false, CameraFacing::Axis::Forward, {-1, 0, 0}, {0, 1, 0}}}) {
        SCOPED_TRACE(static_cast<int>(c.axis));
        CameraFacing* facing = MakeBillboard(c.reverse, c.axis);
        // No camera was passed in, so the component has filled the field with the main camera it
        // found.
        EXPECT_EQ(facing->_referenceCamera.Get(), camera);
        ExpectNear(facing->transform().forward(), c.forward);
        if (c.axis != CameraFacing::Axis::Forward) { // an up along the view is not kept
            ExpectNear(facing->transform().up(), c.up);
        }
    }

    CameraFacing* facing = MakeBillboard(false, CameraFacing::Axis::Up);
    // The camera now looks along +z, which would call for (0, 0, -1). Staying at (-1, 0, 0) shows
    // that the direction is not refreshed by later frames.
    camera->transform().SetRotation(Quaternion::identity());
    test.Frames(2);
    ExpectNear(facing->transform().forward(), {-1, 0, 0});
}

TEST(CameraFacingTest, PrefersItsOwnCameraAndDoesNothingWithoutAny) {
    Testing::TestRuntime test;
    // Has to be made while the scene has no camera; it then keeps the identity rotation, whose
    // forward is +z.
    CameraFacing* lonely = MakeBillboard(false, CameraFacing::Axis::Up);
    ExpectNear(lonely->transform().forward(), Vector3::forward());

    MakeCamera("MainCamera", Quaternion::Euler(0, 90, 0));
    // The two cameras look in different directions so that the result names the one used: the own
    // camera gives (0, 0, -1), the main one would give (-1, 0, 0).
    Engine::Camera* own = MakeCamera("Untagged", Quaternion::identity());
    CameraFacing* facing = MakeBillboard(false, CameraFacing::Axis::Up, own);
    ExpectNear(facing->transform().forward(), Vector3::back());
}

TEST(CameraFacingTest, AxisNamesTheWorldUnitVectors) {
    using Axis = CameraFacing::Axis;
    EXPECT_EQ(CameraFacing::GetAxis(Axis::Up), Vector3::up());
    EXPECT_EQ(CameraFacing::GetAxis(Axis::Down), Vector3::down());
    EXPECT_EQ(CameraFacing::GetAxis(Axis::Left), Vector3::left());
    EXPECT_EQ(CameraFacing::GetAxis(Axis::Right), Vector3::right());
    EXPECT_EQ(CameraFacing::GetAxis(Axis::Forward), Vector3::forward());
    EXPECT_EQ(CameraFacing::GetAxis(Axis::Back), Vector3::back());
    // A value outside the enumeration falls back to up.
    EXPECT_EQ(CameraFacing::GetAxis(static_cast<Axis>(9)), Vector3::up());
}

TEST(ForwardCopierTest, EasesTowardTheReferencedForwardByFrameTime) {
    Testing::TestRuntime test;
    auto reference = std::make_shared<ReferenceValue>("CameraTransform");
    auto* copier = GameObject::Create("Arrow")->AddComponent<Utils::ForwardCopier>();
    copier->CameraTransformReference = reference;
    copier->LerpSpeed = 30;

    test.Frame(0.02); // nothing referenced: unchanged
    ExpectNear(copier->transform().forward(), Vector3::forward());

    GameObject* camera = GameObject::Create("Camera");
    camera->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    // The value is filled in after the copier has already run a frame, so the copier has to look
    // it up again on later frames.
    reference->SetValue(&camera->transform());
    test.Frame(0.02); // t = 0.6
    // The factor is speed times frame time, 30 * 0.02. The blend is a straight mix of the two
    // vectors, normalised afterwards: about 56 degrees from the start, where an even turn by angle
    // would give 54.
    ExpectNear(copier->transform().forward(), Vector3(0.6f, 0, 0.4f).normalized());
    test.Frame(0.1); // t clamped to 1
    // 30 * 0.1 = 3 would overshoot without the clamp.
    ExpectNear(copier->transform().forward(), Vector3::right());
}

} // namespace
