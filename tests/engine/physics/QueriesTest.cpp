/*
 * Checks raycasts, sphere casts and overlap queries against a known row of boxes, and the layer
 * names that their masks are built from. The fixture puts two boxes in line, so a query that must
 * skip the near one shows this by hitting the far one. Some tests change a transform, size, layer
 * or flag and query again without a step in between, so the query itself has to pick up the
 * change. The expected distances follow from where the box faces lie.
 */
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsTesting.h"

#include <array>
#include <gtest/gtest.h>

namespace Engine {
namespace {

using Testing::PhysicsScene;

// Two unit boxes ahead of the origin along +Z: "near" at z 5 and "far" at z 10.
class QueriesTest : public ::testing::Test {
protected:
    QueriesTest() {
        // With edges of 1 the front faces lie at z 4.5 and 9.5, the distances a ray from the
        // origin reports.
        near = PhysicsScene::Box("near", {0, 0, 5}, {1, 1, 1});
        far = PhysicsScene::Box("far", {0, 0, 10}, {1, 1, 1});
    }
    // The default mask lets all layers through, unlike that of Physics::Raycast, which leaves out
    // layer 2.
    std::optional<RaycastHit> Forward(float maxDistance = Physics::Infinity, int mask = Physics::AllLayers,
                                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
        return Physics::Raycast({0, 0, 0}, {0, 0, 1}, maxDistance, mask, triggers);
    }

    PhysicsScene scene;
    BoxCollider* near;
    BoxCollider* far;
};

TEST_F(QueriesTest, RaycastReportsTheNearestHitWithinReach) {
    auto hit = Forward();
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, near);
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3);
    EXPECT_EQ(hit->point, Vector3(0, 0, 4.5f));
    EXPECT_NEAR(hit->normal.z, -1, 1e-4);
    EXPECT_EQ(hit->transform, &near->transform());
    EXPECT_EQ(hit->rigidbody, nullptr);

    EXPECT_FALSE(Forward(4.4f)) << "short of the near box";
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, -1})) << "nothing behind";
}

TEST_F(QueriesTest, RaycastHonoursTheLayerMask) {
    ASSERT_TRUE(LayerMask::SetLayerName(8, "Environment"));
    near->gameObject()->layer = LayerMask::NameToLayer("Water");
    far->gameObject()->layer = 8;
    // The mask leaves out Water, so the ray passes through the near box.
    EXPECT_EQ(Forward(Physics::Infinity, LayerMask::GetMask("Environment"))->collider, far);
    EXPECT_EQ(Forward(Physics::Infinity, LayerMask::GetMask("Water", "Environment"))->collider, near);
    EXPECT_FALSE(Forward(Physics::Infinity, LayerMask::GetMask("Default")));

    near->gameObject()->layer = 2; // "Ignore Raycast"
    // Calls Raycast directly, because Forward would pass AllLayers and hit the near box.
    EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, 1})->collider, far) << "left out by the default mask";
}

TEST_F(QueriesTest, TriggersAreHitAsTheQueryOrTheGlobalSettingSays) {
    near->SetIsTrigger(true);
    struct Case {
        bool global;
        QueryTriggerInteraction triggers;
        bool hitsTrigger;
    };
    // UseGlobal follows the setting, while Ignore and Collide override it; a skipped trigger shows
    // as a hit on far.
    for (const Case& c : {Case{true, QueryTriggerInteraction::UseGlobal, true},
                          Case{false, QueryTriggerInteraction::UseGlobal, false},
                          Case{true, QueryTriggerInteraction::Ignore, false},
                          Case{false, QueryTriggerInteraction::Collide, true}}) {
        Physics::SetQueriesHitTriggers(c.global);
        auto hit = Forward(Physics::Infinity, Physics::AllLayers, c.triggers);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider, c.hitsTrigger ? near : far)
            << "global " << c.global << " mode " << static_cast<int>(c.triggers);
    }
}

TEST_F(QueriesTest, RaycastNonAllocFillsNearestFirstAsFarAsTheBufferGoes) {
    std::array<RaycastHit, 4> hits;
    ASSERT_EQ(Physics::RaycastNonAlloc({0, 0, 0}, {0, 0, 1}, hits), 2);
    EXPECT_EQ(hits[0].collider, near);
    EXPECT_EQ(hits[1].collider, far);
    std::array<RaycastHit, 1> one;
    // Two boxes lie on the ray but one slot is given: the result counts the slots filled, and the
    // nearest hit is the one kept.
    ASSERT_EQ(Physics::RaycastNonAlloc({0, 0, 0}, {0, 0, 1}, one), 1);
    EXPECT_EQ(one[0].collider, near);
}

TEST_F(QueriesTest, QueriesSeeTransformsMovedSinceTheLastStep) {
    scene.Steps(1);
    // No step follows these changes. The front face goes to 2 - 0.5 = 1.5, then with depth 3 to 2
    // - 1.5 = 0.5.
    near->transform().SetPosition({0, 0, 2});
    EXPECT_NEAR(Forward()->distance, 1.5f, 1e-3);
    near->size = {1, 1, 3};
    EXPECT_NEAR(Forward()->distance, 0.5f, 1e-3) << "a resized shape too";
    near->SetEnabled(false);
    EXPECT_EQ(Forward()->collider, far) << "a disabled collider is gone";
}

// Queries between steps look again only at what changed since the last one: a move or a scale of
// a parent, a layer or a trigger flag changed, each seen by the next query.
TEST_F(QueriesTest, QueriesSeeChangesOfParentsLayersAndFlagsBetweenSteps) {
    GameObject* holder = GameObject::Create("holder");
    near->gameObject()->SetParent(holder);
    scene.Steps(1);
    EXPECT_NEAR(Forward()->distance, 4.5f, 1e-3);
    EXPECT_NEAR(Forward()->distance, 4.5f, 1e-3) << "nothing changed: the same answer";
    holder->transform().SetPosition({0, 0, -2});
    EXPECT_NEAR(Forward()->distance, 2.5f, 1e-3) << "the parent moved it";
    // The box's centre goes to -2 + 5 * 0.5 = 0.5 and its half depth to 0.25, so the face is at
    // 0.25.
    holder->transform().SetLocalScale({1, 1, 0.5f});
    EXPECT_NEAR(Forward()->distance, 0.25f, 1e-3) << "the parent's scale moved and shrank it";
    near->gameObject()->layer = 5;
    EXPECT_EQ(Forward(Physics::Infinity, ~(1 << 5))->collider, far) << "its new layer is masked out";
    near->SetIsTrigger(true);
    EXPECT_EQ(Forward(Physics::Infinity, Physics::AllLayers, QueryTriggerInteraction::Ignore)->collider, far)
        << "now a trigger";
}

TEST_F(QueriesTest, HitsOnABodysChildColliderNameTheBody) {
    GameObject* body = GameObject::Create("body");
    body->transform().SetPosition({0, 0, 3});
    auto* rb = body->AddComponent<Rigidbody>();
    GameObject* part = GameObject::Create("part", body);
    part->transform().SetLocalPosition({0, 0, -1});
    auto* box = part->AddComponent<BoxCollider>();
    // The part's centre is at 3 - 1 = 2 and its face at 1.5. No step is run, so gravity has not
    // moved the body.
    auto hit = Forward();
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, box);
    EXPECT_EQ(hit->rigidbody, rb);
    EXPECT_EQ(hit->transform, &body->transform());
    EXPECT_NEAR(hit->distance, 1.5f, 1e-3);
}

TEST_F(QueriesTest, SphereCastStopsWhereTheSphereFirstTouches) {
    auto hit = Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, near);
    // The distance is how far the sphere's centre travels: 4.5 less the radius 0.5.
    EXPECT_NEAR(hit->distance, 4.0f, 1e-2);
    EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, 3.9f));
}

TEST_F(QueriesTest, OverlapSphereCountsIntoTheBufferItIsGiven) {
    // This box spans x 0.7 to 1.7 and near -0.5 to 0.5, so a sphere at 0.6 with radius 0.3,
    // reaching from 0.3 to 0.9, touches both.
    Collider* beside = PhysicsScene::Box("beside", {1.2f, 0, 5}, {1, 1, 1});
    EXPECT_EQ(Physics::OverlapSphere({0.6f, 0, 5}, 0.3f), (std::vector<Collider*>{near, beside}));

    std::array<Collider*, 1> slot{};
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0.6f, 0, 5}, 0.3f, slot), 1);
    EXPECT_EQ(slot[0], near);
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 3, 5}, 0.3f, slot), 0) << "nothing there";

    beside->gameObject()->layer = 4;
    EXPECT_EQ(Physics::OverlapSphere({0.6f, 0, 5}, 0.3f, LayerMask::GetMask("Water")),
              (std::vector<Collider*>{beside}));
}

TEST(LayerMaskTest, NamesBuiltInAndGameLayers) {
    Testing::TestRuntime test;
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Environment"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_FALSE(LayerMask::SetLayerName(4, "Lava")) << "built-in names stay";
    // A mask is an int with one bit per layer, so 31 is the last layer.
    EXPECT_FALSE(LayerMask::SetLayerName(32, "Lava"));
    EXPECT_TRUE(LayerMask::SetLayerName(9, "Environment"));
    EXPECT_EQ(LayerMask::NameToLayer("Environment"), 9);
    EXPECT_EQ(LayerMask::LayerToName(9), "Environment");
    EXPECT_EQ(LayerMask::LayerToName(-1), "");
    // An unknown name adds no bit: 1 + 512 = 513.
    EXPECT_EQ(LayerMask::GetMask("Default", "Environment", "Nowhere"), 1 | (1 << 9));
}

TEST(LayerMaskTest, EachRuntimeStartsWithTheBuiltInNamesOnly) {
    {
        Testing::TestRuntime test;
        LayerMask::SetLayerName(9, "Environment");
    }
    // The first runtime has ended with its scope, and the name given in it is gone with it.
    Testing::TestRuntime test;
    EXPECT_EQ(LayerMask::NameToLayer("Environment"), -1);
}

} // namespace
} // namespace Engine
