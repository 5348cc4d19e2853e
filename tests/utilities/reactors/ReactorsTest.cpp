/*
 * Checks what four reactors do to a rigidbody, an animator, a mesh filter and a mesh renderer when
 * React is called, and what Restore puts back where a reactor has it. A reactor records its
 * starting state early, so most objects are built through BuildWithSettings, whose callback fills
 * in the reactor's fields before that recording is relied on. Fields that are only read by React
 * can also be set later, and some tests do so on purpose. Tests then disturb the object between
 * React and Restore, so that a value put back can be told from one that never changed.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/transform/Transform.h"
#include "tests/support/TestRuntime.h"
#include "tests/utilities/behaviours/BuildWithSettings.h"
#include "utilities/reactors/AddForceReactor.h"
#include "utilities/reactors/AnimatorTriggerReactor.h"
#include "utilities/reactors/ChangeMaterialReactor.h"
#include "utilities/reactors/ChangeMeshReactor.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace Common::Behaviours::Reactors;
using Engine::GameObject;
using Engine::Vector3;

// Compares by component with an absolute tolerance, because positions and velocities come out of
// float arithmetic. A failure is reported at the lines in here, not at the caller's.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(AddForceReactorTest, PushesAwayFromTheOriginOnEveryReactAndRestoresFlagsAndPlace) {
    Testing::TestRuntime test;
    GameObject* origin = GameObject::Create("Origin");
    Engine::Rigidbody* body = nullptr;
    AddForceReactor* reactor = nullptr;
    // The callback hands the body and the reactor out through captured pointers, since only the
    // built object is returned.
    GameObject* pushed = Testing::BuildWithSettings([&](GameObject* parent) {
        GameObject* object = GameObject::Create("Pushed", parent);
        object->transform().SetPosition({2, 0, 0});
        object->transform().SetLocalScale({2, 2, 2});
        body = object->AddComponent<Engine::Rigidbody>();
        // Gravity is switched on before the reactor exists, so the recorded flag is true. React
        // turns it off, which lets the later check prove that Restore brought it back.
        body->SetUseGravity(true);
        reactor = object->AddComponent<AddForceReactor>();
        reactor->pushOrigin = &origin->transform();
        return object;
    });

    reactor->React();
    // The push runs from the origin at 0 to the body at x = 2, which is direction (1, 0, 0), and
    // the default settings make that 100 units of velocity. It shows at once, with no frame in
    // between.
    ExpectNear(body->velocity(), {100, 0, 0});
    EXPECT_FALSE(body->useGravity());
    EXPECT_FALSE(body->isKinematic());
    reactor->React();
    // A second push adds to the first, 100 + 100, instead of setting the velocity anew.
    ExpectNear(body->velocity(), {200, 0, 0});

    // Position, rotation and scale are all changed, so each of the three checks after Restore
    // would fail if its part were left out.
    pushed->transform().SetPosition({7, 1, 0});
    pushed->transform().SetRotation(Engine::Quaternion::Euler({0, 90, 0}));
    pushed->transform().SetLocalScale({1, 1, 1});
    reactor->Restore();
    EXPECT_TRUE(body->useGravity());
    EXPECT_FALSE(body->isKinematic());
    ExpectNear(pushed->transform().position(), {2, 0, 0});
    ExpectNear(pushed->transform().localScale(), {2, 2, 2});
    // The 90-degree turn about y had swung forward onto the x axis; pointing along z again means
    // that the rotation was undone.
    ExpectNear(pushed->transform().forward(), {0, 0, 1});
    // Velocity is not part of the recorded state: the body keeps its 200 after being put back in
    // place.
    ExpectNear(body->velocity(), {200, 0, 0});
}

TEST(AddForceReactorTest, BodyOnAnotherObjectIsPushedButOnlyTheReactorsOwnTransformIsRestored) {
    Testing::TestRuntime test;
    GameObject* target = GameObject::Create("Target");
    target->transform().SetPosition({0, 0, -3});
    auto* body = target->AddComponent<Engine::Rigidbody>();
    // With a mass of 2 an ordinary impulse would give half the speed. The expected speed of 10
    // therefore also shows that VelocityChange ignores mass.
    body->SetMass(2);
    AddForceReactor* reactor = nullptr;
    GameObject* owner = Testing::BuildWithSettings([&](GameObject* parent) {
        GameObject* object = GameObject::Create("Owner", parent);
        object->transform().SetPosition({5, 5, 5});
        reactor = object->AddComponent<AddForceReactor>();
        reactor->pushOrigin = &object->transform();
        // The force goes to this body instead of one on the reactor's own object, and Owner has no
        // rigidbody at all.
        reactor->applyForceTo = body;
        reactor->forceMode = Engine::ForceMode::VelocityChange;
        reactor->forcePower = 10;
        reactor->isKinematic = false;
        // React writes this flag to the body. The previous test leaves it at its default and sees
        // gravity go off; here it stays on.
        reactor->useGravity = true;
        return object;
    });
    // The origin is swapped after building, so React has to read the field when it is called. From
    // (0, 0, 0) to the target at (0, 0, -3) the direction is (0, 0, -1), and a power of 10 gives
    // (0, 0, -10). Owner's place at (5, 5, 5) would have added x and y parts.
    reactor->pushOrigin = &GameObject::Create("Origin")->transform();

    reactor->React();
    ExpectNear(body->velocity(), {0, 0, -10});
    EXPECT_TRUE(body->useGravity());

    // Both objects move, but only Owner's transform was recorded. It returns to (5, 5, 5) while
    // the target stays at (1, 1, 1).
    target->transform().SetPosition({1, 1, 1});
    owner->transform().SetPosition({9, 9, 9});
    reactor->Restore();
    ExpectNear(owner->transform().position(), {5, 5, 5});
    ExpectNear(target->transform().position(), {1, 1, 1});
    EXPECT_TRUE(body->useGravity()); // the body's own flag when the reactor was created
}

TEST(AddForceReactorTest, OriginOnTheBodyGivesNoPushAndAMissingBodyIsNoFault) {
    Testing::TestRuntime test;
    GameObject* object = GameObject::Create("Pushed");
    auto* body = object->AddComponent<Engine::Rigidbody>();
    auto* reactor = object->AddComponent<AddForceReactor>();
    // The origin and the body share one transform, so the direction has zero length. The result
    // must be no push; a NaN from normalising it would fail the check as well.
    reactor->pushOrigin = &object->transform();
    reactor->React();
    ExpectNear(body->velocity(), {0, 0, 0});

    // There is neither a rigidbody nor a chosen target here. Nothing is asserted: the test passes
    // if both calls return without throwing.
    auto* lonely = GameObject::Create("Lonely")->AddComponent<AddForceReactor>();
    lonely->React();
    lonely->Restore();
}

TEST(AnimatorTriggerReactorTest, SetsTheTriggerOnItsOwnAnimatorOrTheChosenOne) {
    Testing::TestRuntime test;
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->AddParameter("Hit", Engine::AnimatorControllerParameterType::Trigger);
    auto& idle = controller->AddState("Idle");
    auto& hit = controller->AddState("Hurt");
    // The trigger is observed through the state machine: an animator leaves Idle for Hurt once Hit
    // has been set on it.
    idle.AddTransition(hit).AddCondition(Engine::AnimatorConditionMode::If, 0, "Hit");

    GameObject* own = GameObject::Create("Own");
    auto* ownAnimator = own->AddComponent<Engine::Animator>();
    ownAnimator->SetController(controller);
    GameObject* other = GameObject::Create("Other");
    auto* otherAnimator = other->AddComponent<Engine::Animator>();
    // Both animators use the same controller object, so the checks also show that a trigger set on
    // one does not reach the other.
    otherAnimator->SetController(controller);
    test.Frame();

    Testing::BuildWithSettings([&](GameObject* parent) {
        GameObject* object = GameObject::Create("Remote", parent);
        auto* reactor = object->AddComponent<AnimatorTriggerReactor>();
        reactor->triggerName = "Hit";
        // Remote carries no animator, so the trigger can only arrive through this field.
        reactor->triggerIn = otherAnimator;
        return object;
    })
        ->GetComponent<AnimatorTriggerReactor>()
        ->React();
    // Merely adding a reactor must not fire anything: the animator on Own is still in Idle after
    // the next frame.
    auto* local = own->AddComponent<AnimatorTriggerReactor>();
    test.Frame();
    EXPECT_TRUE(otherAnimator->GetCurrentAnimatorStateInfo().IsName("Hurt"));
    EXPECT_TRUE(ownAnimator->GetCurrentAnimatorStateInfo().IsName("Idle"));

    // The trigger name is set after creation and triggerIn is left alone, so React reads the name
    // when called and falls back to the animator on its own object.
    local->triggerName = "Hit";
    local->React();
    test.Frame();
    EXPECT_TRUE(ownAnimator->GetCurrentAnimatorStateInfo().IsName("Hurt"));
}

TEST(ChangeMeshReactorTest, SwapsTheMeshAndRestoresTheOneRecordedAtCreation) {
    Testing::TestRuntime test;
    auto original = std::make_shared<Engine::Mesh>("original");
    auto swapped = std::make_shared<Engine::Mesh>("swapped");
    GameObject* object = GameObject::Create("Shape");
    auto* filter = object->AddComponent<Engine::MeshFilter>();
    // The mesh must be in place before the reactor is added, as that is the one it records.
    filter->SetSharedMesh(original);
    auto* reactor = object->AddComponent<ChangeMeshReactor>();
    reactor->newMesh = swapped;

    reactor->React();
    EXPECT_EQ(filter->sharedMesh(), swapped);
    // A third mesh is put in after React. Restore still returns the original, so it neither keeps
    // the current mesh nor checks that its own swap is still there.
    filter->SetSharedMesh(std::make_shared<Engine::Mesh>("later"));
    reactor->Restore();
    EXPECT_EQ(filter->sharedMesh(), original);

    auto* elsewhere = GameObject::Create("Elsewhere")->AddComponent<Engine::MeshFilter>();
    elsewhere->SetSharedMesh(swapped);
    auto* remote = Testing::BuildWithSettings([&](GameObject* parent) {
                       GameObject* holder = GameObject::Create("Holder", parent);
                       auto* r = holder->AddComponent<ChangeMeshReactor>();
                       r->newMesh = original;
                       // The target filter has to be chosen inside the callback, because the mesh
                       // to restore is taken from it. Holder has no filter of its own.
                       r->replaceMeshIn = elsewhere;
                       return holder;
                   })->GetComponent<ChangeMeshReactor>();
    remote->React();
    EXPECT_EQ(elsewhere->sharedMesh(), original);
    remote->Restore();
    EXPECT_EQ(elsewhere->sharedMesh(), swapped);
}

TEST(ChangeMaterialReactorTest, SwapsOneSlotAndRestoresTheRenderersOwnCopyRecordedAtCreation) {
    Testing::TestRuntime test;
    auto body = std::make_shared<Engine::Material>("body");
    auto glow = std::make_shared<Engine::Material>("glow");
    auto broken = std::make_shared<Engine::Material>("broken");
    Engine::MeshRenderer* renderer = nullptr;
    ChangeMaterialReactor* reactor = nullptr;
    Testing::BuildWithSettings([&](GameObject* parent) {
        GameObject* object = GameObject::Create("Crystal", parent);
        renderer = object->AddComponent<Engine::MeshRenderer>();
        // Both slots are filled before the reactor is added, so that there is something to record
        // for slot 1.
        renderer->SetSharedMaterials({body, glow});
        reactor = object->AddComponent<ChangeMaterialReactor>();
        reactor->newMaterial = broken;
        reactor->materialIndex = 1;
        return object;
    });
    // Preparing took the renderer's own copies.
    std::shared_ptr<Engine::Material> ownGlow = renderer->sharedMaterials()[1];
    // The suffix shows that the slot now holds a copy and not the shared glow. The pointer is kept
    // for comparison after Restore.
    EXPECT_EQ(ownGlow->GetName(), "glow (Instance)");
    std::shared_ptr<Engine::Material> ownBody = renderer->sharedMaterials()[0];

    reactor->React();
    // The slot not chosen must keep the very same copy, which the pointer comparison checks.
    EXPECT_EQ(renderer->sharedMaterials()[0], ownBody);
    EXPECT_EQ(renderer->sharedMaterials()[1], broken);
    reactor->Restore();
    EXPECT_EQ(renderer->sharedMaterials()[0], ownBody);
    // Restore gives back the same copy that was there before React, neither the shared glow nor a
    // fresh instance.
    EXPECT_EQ(renderer->sharedMaterials()[1], ownGlow);
}

TEST(ChangeMaterialReactorTest, ASlotPastTheMaterialsFailsAndChangesNothing) {
    Testing::TestRuntime test;
    // Capturing starts before the build, because the error is logged while the object is being
    // built.
    Testing::LogCapture log;
    auto body = std::make_shared<Engine::Material>("body");
    Engine::MeshRenderer* renderer = nullptr;
    ChangeMaterialReactor* reactor = nullptr;
    Testing::BuildWithSettings([&](GameObject* parent) {
        GameObject* object = GameObject::Create("Crystal", parent);
        renderer = object->AddComponent<Engine::MeshRenderer>();
        renderer->SetSharedMaterial(body);
        reactor = object->AddComponent<ChangeMaterialReactor>();
        reactor->newMaterial = std::make_shared<Engine::Material>("other");
        // Slots count from 0, so with a single material index 1 is the first one out of range.
        reactor->materialIndex = 1;
        return object;
    });
    // React has not been called yet, so the error comes from preparing the reactor. A later React
    // throws instead.
    EXPECT_FALSE(log.Texts(Engine::LogLevel::Error).empty());
    EXPECT_THROW(reactor->React(), std::out_of_range);
    // The renderer still holds the shared body itself, so the failed preparation did not leave a
    // copy in its place.
    EXPECT_EQ(renderer->sharedMaterials(), (std::vector<std::shared_ptr<Engine::Material>>{body}));
}

} // namespace
