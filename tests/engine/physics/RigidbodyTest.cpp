/*
 * Steps small physics scenes and compares positions, velocities and collider links with values
 * worked out by hand. Each test builds its own PhysicsScene, adds bodies through the static Ball
 * and Box helpers, sets them up and calls Steps to advance the simulation. Tests that read
 * velocity before stepping check what takes effect at once. The last test instead runs one
 * tumbling scene twice and compares the final poses bit by bit.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "tests/engine/physics/PhysicsTesting.h"

#include <cstring>
#include <gtest/gtest.h>

namespace Engine {
namespace {

using Testing::PhysicsScene;

TEST(RigidbodyTest, FallsUnderGravityByTheStepwiseDistanceAndRestsOnAStaticBox) {
    PhysicsScene scene;
    Rigidbody* ball = PhysicsScene::Ball("ball", {0, 10, 0});
    PhysicsScene::Box("floor", {0, 0, 0}, {10, 1, 10});

    const int n = 25;
    scene.Steps(n);
    // Each step adds g dt to the velocity, then moves by the new velocity times dt.
    double dt = PhysicsScene::Step;
    // The velocity after step k is k g dt, so the drop is g dt² times 1 + 2 + ... + n. With n = 25
    // and dt = 0.02 that is 9.81 * 0.0004 * 325 = 1.275, giving y = 8.725. The continuous g t² / 2
    // would give 1.226, which the tolerance of 1e-3 tells apart.
    double expected = 10 - 9.81 * dt * dt * n * (n + 1) / 2;
    EXPECT_NEAR(ball->transform().position().y, expected, 1e-3);
    EXPECT_NEAR(ball->velocity().y, -9.81 * dt * n, 1e-3);

    // Free fall from 10 to 1 takes about 1.35 s, or 68 steps, so the remaining steps leave time
    // for the ball to settle.
    scene.Steps(200);
    EXPECT_NEAR(ball->transform().position().y, 1.0f, 0.05f); // floor top 0.5 plus the radius
    EXPECT_LT(ball->velocity().magnitude(), 0.05f);
}

TEST(RigidbodyTest, NoFixedStepMeansNoMotion) {
    struct Case {
        const char* name;
        float fixedStep, timeScale;
    };
    for (const Case& c : {Case{"fixed step 0", 0, 1}, Case{"time scale 0", 0.02f, 0}}) {
        PhysicsScene scene;
        Rigidbody* ball = PhysicsScene::Ball("ball", {0, 10, 0});
        ball->SetVelocity({1, 0, 0});
        Time::SetFixedDeltaTime(c.fixedStep);
        Time::SetTimeScale(c.timeScale);
        scene.Steps(30);
        // Gravity is on and the ball has a sideways speed, so a single ordinary step would shift
        // both x and y. That is why the comparison is exact.
        EXPECT_EQ(ball->transform().position(), Vector3(0, 10, 0)) << c.name;
    }
}

TEST(RigidbodyTest, ForceModesScaleByMassAndTime) {
    struct Case {
        ForceMode mode;
        float before, after; // x velocity right after the call and after one step
    };
    // Mass 2, a push of 2 along x, steps of 0.02 s.
    for (const Case& c : {Case{ForceMode::Force, 0, 0.02f}, Case{ForceMode::Acceleration, 0, 0.04f},
                          Case{ForceMode::Impulse, 1, 1}, Case{ForceMode::VelocityChange, 2, 2}}) {
        PhysicsScene scene;
        Rigidbody* body = PhysicsScene::Ball("body", {0, 0, 0});
        body->SetUseGravity(false);
        body->SetMass(2);
        // Force gives 2 / 2 * 0.02 = 0.02 and Acceleration skips the mass, 2 * 0.02 = 0.04.
        // Impulse gives 2 / 2 = 1 and VelocityChange gives 2, both without waiting for a step.
        body->AddForce({2, 0, 0}, c.mode);
        EXPECT_FLOAT_EQ(body->velocity().x, c.before) << static_cast<int>(c.mode);
        scene.Steps(1);
        EXPECT_NEAR(body->velocity().x, c.after, 1e-5) << static_cast<int>(c.mode);
        scene.Steps(1);
        EXPECT_NEAR(body->velocity().x, c.after, 1e-5)
            << "a force lasts one step " << static_cast<int>(c.mode);
    }
}

TEST(RigidbodyTest, DragSlowsByOneOverOnePlusDragTimesStep) {
    PhysicsScene scene;
    Rigidbody* body = PhysicsScene::Ball("body", {0, 0, 0});
    body->SetUseGravity(false);
    body->SetDrag(5);
    body->SetVelocity({1, 0, 0});
    scene.Steps(1);
    // 1 / 1.1 is 0.9091. The simpler factor 1 - drag * dt would give 0.9 and miss the tolerance.
    EXPECT_NEAR(body->velocity().x, 1 / (1 + 5 * 0.02), 1e-4);
}

TEST(RigidbodyTest, ExplosionPushesAwayAndUpWithLinearFalloff) {
    PhysicsScene scene;
    Rigidbody* near = PhysicsScene::Ball("near", {1, 0, 0});
    Rigidbody* far = PhysicsScene::Ball("far", {3, 0, 0});
    Rigidbody* outside = PhysicsScene::Ball("outside", {6, 0, 0});
    for (Rigidbody* body : {near, far, outside}) {
        body->SetUseGravity(false);
        // VelocityChange shows in the velocity at once, so no step is run and the bodies cannot
        // disturb one another.
        body->AddExplosionForce(10, {0, 0, 0}, 5, 0, ForceMode::VelocityChange);
    }
    EXPECT_NEAR(near->velocity().x, 8, 1e-4); // 10 * (1 - 1/5)
    EXPECT_NEAR(far->velocity().x, 4, 1e-4);  // 10 * (1 - 3/5)
    EXPECT_EQ(outside->velocity(), Vector3::zero());

    Rigidbody* lifted = PhysicsScene::Ball("lifted", {2, 0, 0});
    // The lift of 2 moves the apparent centre to (0, -2, 0), so the push points along (2, 2, 0).
    // Its strength still uses the real distance of 2: 10 * (1 - 2/5) = 6. Measured from the
    // lowered centre, 2.83 away, it would be only about 4.3.
    lifted->AddExplosionForce(10, {0, 0, 0}, 5, 2, ForceMode::VelocityChange);
    EXPECT_GT(lifted->velocity().x, 0);
    EXPECT_NEAR(lifted->velocity().y, lifted->velocity().x, 1e-4) << "seen from 2 below: 45 degrees up";
    EXPECT_NEAR(lifted->velocity().magnitude(), 6, 1e-4) << "falloff from the true centre";
}

TEST(RigidbodyTest, KinematicBodyGoesWhereMovedAndPushesDynamicOnes) {
    PhysicsScene scene;
    Rigidbody* mover = PhysicsScene::Ball("mover", {0, 0, 0});
    mover->SetIsKinematic(true);
    // With radii of 0.5 the two balls start 0.2 apart. Moving the mover to z = 0.5 makes them
    // overlap, and the ball has to reach about z = 1.5 to be clear.
    Rigidbody* ball = PhysicsScene::Ball("ball", {0, 0, 1.2f});
    ball->SetUseGravity(false);
    scene.Steps(1);

    mover->MovePosition({0, 0, 0.5f});
    EXPECT_EQ(mover->transform().position(), Vector3::zero()) << "moves during the next step";
    scene.Steps(1);
    EXPECT_EQ(mover->transform().position(), Vector3(0, 0, 0.5f));
    scene.Steps(3);
    EXPECT_EQ(mover->transform().position(), Vector3(0, 0, 0.5f)) << "no gravity, no drift";
    EXPECT_GT(ball->transform().position().z, 1.45f) << "pushed out of the way";
}

TEST(RigidbodyTest, TransformMovedByCodeTeleportsTheBody) {
    PhysicsScene scene;
    Rigidbody* ball = PhysicsScene::Ball("ball", {0, 0, 0});
    ball->SetUseGravity(false);
    // These steps let the simulation run with the ball at the origin first, so the later write has
    // to replace a pose already in use.
    scene.Steps(2);
    ball->transform().SetPosition({5, 6, 7});
    scene.Steps(1);
    EXPECT_EQ(ball->transform().position(), Vector3(5, 6, 7));
}

TEST(RigidbodyTest, FrozenAxesStayPut) {
    PhysicsScene scene;
    Rigidbody* ball = PhysicsScene::Ball("ball", {0, 10, 0});
    ball->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    // Both the upward speed and gravity act on the frozen y axis, and neither may show. The free x
    // axis still moves 1 * 0.02 * 10 = 0.2.
    ball->SetVelocity({1, 3, 0});
    ball->SetAngularVelocity({0, 0, 2});
    scene.Steps(10);
    EXPECT_FLOAT_EQ(ball->transform().position().y, 10);
    EXPECT_NEAR(ball->transform().position().x, 0.2f, 1e-4);
    EXPECT_EQ(ball->transform().rotation(), Quaternion::identity());
}

// The collider's rigid body, asked after each change of what it depends on.
TEST(RigidbodyTest, AttachedBodyFollowsBodiesComingAndGoingAndReparenting) {
    PhysicsScene scene;
    GameObject* holder = GameObject::Create("holder");
    GameObject* other = GameObject::Create("other");
    BoxCollider* box = PhysicsScene::Box("box", {0, 0, 0}, {1, 1, 1});
    box->transform().SetParent(&holder->transform());
    EXPECT_EQ(box->attachedRigidbody(), nullptr);

    auto* held = holder->AddComponent<Rigidbody>();
    EXPECT_EQ(box->attachedRigidbody(), held);
    held->SetEnabled(false);
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    held->SetEnabled(true);
    EXPECT_EQ(box->attachedRigidbody(), held);

    box->transform().SetParent(&other->transform());
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    box->transform().SetParent(&holder->transform());
    EXPECT_EQ(box->attachedRigidbody(), held);

    // A body on the collider's own object takes precedence over the one on its parent.
    auto* own = box->gameObject()->AddComponent<Rigidbody>();
    EXPECT_EQ(box->attachedRigidbody(), own);
    Destroy(own);
    // The result of Destroy is read only after a step, here and below.
    scene.Steps(1);
    EXPECT_EQ(box->attachedRigidbody(), held);
    holder->SetActive(false);
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    holder->SetActive(true);
    Destroy(held);
    scene.Steps(1);
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
}

// Boxes tumbling onto a floor and onto each other.
std::vector<float> Tumble() {
    PhysicsScene scene;
    PhysicsScene::Box("floor", {0, -0.5f, 0}, {20, 1, 20});
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 6; ++i) {
        BoxCollider* box = PhysicsScene::Box("box", {0.3f * i, 1.0f + 1.1f * i, 0.2f * i}, {1, 1, 1});
        box->transform().SetEulerAngles({10.0f * i, 20.0f * i, 5});
        // The body is added after position and angles are set, so it starts from the tilted pose.
        bodies.push_back(box->gameObject()->AddComponent<Rigidbody>());
    }
    scene.Steps(150);
    std::vector<float> state;
    for (Rigidbody* body : bodies) {
        Vector3 p = body->transform().position();
        Quaternion q = body->transform().rotation();
        state.insert(state.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
    }
    return state;
}

TEST(RigidbodyTest, IdenticalRunsGiveBitIdenticalPoses) {
    std::vector<float> first = Tumble();
    std::vector<float> second = Tumble();
    // Must stop the test on a mismatch, because memcmp reads first.size() floats from both
    // buffers.
    ASSERT_EQ(first.size(), second.size());
    // Comparing bytes is stricter than comparing floats: 0.0 and -0.0 would count as different.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
    EXPECT_LT(first[1], 5.0f) << "the boxes did fall";
}

} // namespace
} // namespace Engine
