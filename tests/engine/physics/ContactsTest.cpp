/*
 * Runs a physics scene and compares the contact reports that ContactLog components write down with
 * the expected lines. BallOnFloor sets up a falling ball and a floor, both logged; tests step the
 * scene, change or end the contact and read the logs. Collapsed folds the repeated Stay lines
 * where the number of steps in contact does not matter. Exits are also checked for when they come:
 * at once on disabling or immediate destruction, at the end of the frame on a deferred Destroy.
 */
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsTesting.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace Engine {
namespace {

using Testing::Collapsed;
using Testing::ContactLog;
using Testing::PhysicsScene;
using Lines = std::vector<std::string>;

// A ball dropped from just above a floor, each with a contact log.
struct BallOnFloor {
    BallOnFloor() {
        // The floor's top is at y 0.5 and the ball's underside at 1.3 - 0.5 = 0.8, so it falls 0.3
        // before it touches and then rests with its centre near y 1.
        floor = PhysicsScene::Box("floor", {0, 0, 0}, {10, 1, 10});
        floorLog = floor->gameObject()->AddComponent<ContactLog>();
        ball = PhysicsScene::Ball("ball", {0, 1.3f, 0});
        ballLog = ball->gameObject()->AddComponent<ContactLog>();
    }

    // The constructor body makes objects in this runtime, so it has to be a member that exists by
    // then. The pointers below do not own what they point to.
    PhysicsScene scene;
    BoxCollider* floor;
    ContactLog* floorLog;
    Rigidbody* ball;
    ContactLog* ballLog;
};

class ContactsTest : public ::testing::Test, public BallOnFloor {};

TEST_F(ContactsTest, CollisionEntersOnceStaysEachStepAndExitsWhenContactEnds) {
    scene.Steps(40);
    ASSERT_EQ(Collapsed(ballLog->lines), (Lines{"CollisionEnter floor", "CollisionStay floor"}));
    EXPECT_EQ(Collapsed(floorLog->lines), (Lines{"CollisionEnter ball", "CollisionStay ball"}));
    // The first line is the Enter, so the rest are the stays.
    size_t stays = ballLog->lines.size() - 1;
    scene.Steps(5);
    EXPECT_EQ(ballLog->lines.size() - 1, stays + 5) << "one stay per step";

    const Collision& hit = ballLog->collisions.front();
    EXPECT_EQ(hit.collider, floor);
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(hit.transform, &floor->transform());
    ASSERT_FALSE(hit.contacts.empty());
    EXPECT_GT(hit.contacts[0].normal.y, 0.99f) << "from the floor towards the ball";
    EXPECT_EQ(hit.contacts[0].thisCollider, ball->GetComponent<Collider>());
    // The velocity is the other side's relative to this one's: 0 minus the ball's downward speed
    // gives a positive y.
    EXPECT_GT(hit.relativeVelocity.y, 1.0f) << "the floor comes up at the falling ball";
    EXPECT_GT(hit.impulse.y, 0.0f);
    const Collision& seenByFloor = floorLog->collisions.front();
    EXPECT_EQ(seenByFloor.rigidbody, ball);
    EXPECT_LT(seenByFloor.contacts[0].normal.y, -0.99f);

    ball->transform().SetPosition({0, 5, 0});
    scene.Steps(1);
    EXPECT_EQ(ballLog->Last(), "CollisionExit floor");
    EXPECT_EQ(floorLog->Last(), "CollisionExit ball");
    scene.Steps(3);
    EXPECT_EQ(ballLog->Last(), "CollisionExit floor") << "nothing after the exit";
}

TEST_F(ContactsTest, TriggersReportOverlapsToBothSidesAndLetBodiesThrough) {
    floor->SetIsTrigger(true);
    scene.Steps(40);
    EXPECT_EQ(Collapsed(ballLog->lines),
              (Lines{"TriggerEnter floor", "TriggerStay floor", "TriggerExit floor"}));
    EXPECT_EQ(Collapsed(floorLog->lines),
              (Lines{"TriggerEnter ball", "TriggerStay ball", "TriggerExit ball"}));
    EXPECT_LT(ball->transform().position().y, -1.0f) << "fell through";
}

TEST(ContactsEndTest, EndingAColliderRaisesTheExitAtOnce) {
    struct Case {
        const char* name;
        void (*end)(BallOnFloor&);
        Lines floorHears;
    };
    const Case cases[] = {
        {"floor collider disabled",
         [](BallOnFloor& t) { t.floor->SetEnabled(false); },
         {"CollisionExit ball"}},
        {"ball object deactivated",
         [](BallOnFloor& t) { t.ball->gameObject()->SetActive(false); },
         {"CollisionExit ball"}},
        {"ball body destroyed",
         [](BallOnFloor& t) { DestroyImmediate(t.ball->gameObject()); },
         {"CollisionExit ball"}},
    };
    for (const Case& c : cases) {
        // A new scene for each case, as ending a contact spoils it for the next.
        BallOnFloor t;
        t.scene.Steps(40);
        t.floorLog->lines.clear();
        c.end(t);
        // Read before another step is run, so the exit has to come from the ending call itself.
        EXPECT_EQ(t.floorLog->lines, c.floorHears) << c.name;
        t.scene.Steps(2);
        EXPECT_EQ(t.floorLog->lines, c.floorHears) << c.name << ": nothing more";
    }
}

TEST_F(ContactsTest, DestroyAtTheEndOfTheFrameEndsTheContact) {
    scene.Steps(40);
    floorLog->lines.clear();
    Destroy(ball->gameObject());
    scene.Steps(1);
    // Destroy waits for the end of the frame, so the step in that frame still reports a Stay.
    EXPECT_EQ(floorLog->lines, (Lines{"CollisionStay ball", "CollisionExit ball"}));
}

TEST_F(ContactsTest, ABodysObjectHearsTheContactsOfItsChildColliders) {
    // From here on ball and ballLog point at destroyed objects and must not be used. The foot
    // starts with its centre at y 1.0 and radius 0.3; it comes to rest at 0.8, which puts the body
    // 0.5 above it at 1.3.
    DestroyImmediate(ball->gameObject());
    GameObject* body = GameObject::Create("body");
    body->transform().SetPosition({0, 1.5f, 0});
    body->AddComponent<Rigidbody>();
    auto* bodyLog = body->AddComponent<ContactLog>();
    GameObject* foot = GameObject::Create("foot", body);
    foot->transform().SetLocalPosition({0, -0.5f, 0});
    foot->AddComponent<SphereCollider>()->radius = 0.3f;
    auto* footLog = foot->AddComponent<ContactLog>();
    scene.Steps(40);
    EXPECT_EQ(Collapsed(bodyLog->lines), (Lines{"CollisionEnter floor", "CollisionStay floor"}));
    EXPECT_EQ(Collapsed(footLog->lines), (Lines{"CollisionEnter floor", "CollisionStay floor"}));
    EXPECT_EQ(floorLog->collisions.front().gameObject, body) << "the other side names the body";
    EXPECT_NEAR(body->transform().position().y, 1.3f, 0.05f) << "rests on its foot";
}

TEST_F(ContactsTest, IgnoredLayerPairsNeitherTouchNorReport) {
    floor->gameObject()->layer = 9;
    ball->gameObject()->layer = 8;
    Physics::IgnoreLayerCollision(8, 9);
    // Set as (8, 9) and read as (9, 8): the order of the pair makes no difference.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    scene.Steps(40);
    EXPECT_TRUE(ballLog->lines.empty());
    EXPECT_LT(ball->transform().position().y, -1.0f);
}

class Throwing : public Component {
protected:
    void OnCollisionEnter(const Collision&) override { throw std::runtime_error("handler failed"); }
};

TEST_F(ContactsTest, AThrowingHandlerIsLoggedAndOthersStillHear) {
    Testing::LogCapture log;
    GameObject* ballObject = ball->gameObject();
    // Added between the two logs: the exception must be contained for the second log to hear the
    // same contact.
    ballObject->AddComponent<Throwing>();
    ballLog->SetEnabled(false);
    auto* second = ballObject->AddComponent<ContactLog>();
    scene.Steps(40);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "handler failed"));
    EXPECT_EQ(second->lines.front(), "CollisionEnter floor");
    EXPECT_TRUE(ballLog->lines.empty()) << "disabled components hear nothing";
}

} // namespace
} // namespace Engine
