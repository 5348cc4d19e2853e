#include "gameplay/match/WaitForWorldLoad.h"

#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/transform/Transform.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

// Over empty space the check counts a miss once a second; ground appearing within reach below
// switches the collider on and ends the checks.
TEST(WaitForWorldLoadTest, KeepsTheColliderOffUntilGroundIsBelow) {
    Testing::TestRuntime test;
    Engine::GameObject* character = Engine::GameObject::Create("Character");
    character->transform().SetPosition({0, 2, 0});
    auto* collider = character->AddComponent<Engine::CapsuleCollider>();
    collider->SetEnabled(false);
    auto* wait = character->AddComponent<WaitForWorldLoad>();

    test.Run(3.5, 0.1);
    EXPECT_EQ(wait->times, 3);
    EXPECT_FALSE(collider->IsEnabled());

    // 3.1 below the character is just within reach.
    Engine::GameObject* ground = Engine::GameObject::Create("Ground");
    ground->transform().SetPosition({0, -1.55f, 0});
    ground->AddComponent<Engine::BoxCollider>()->size = {10, 1, 10};
    test.Run(1, 0.1);
    EXPECT_TRUE(collider->IsEnabled());
    EXPECT_EQ(wait->times, 3);
    test.Run(3, 0.1);
    EXPECT_EQ(wait->times, 3) << "no check after the hit";
}

} // namespace
