/*
 * Checks a spawner that maps integer values to templates and hands out pooled copies of them.
 * Templates are registered first, by name under a resource directory or directly as a prefab, and
 * Spawn then looks them up by value. Registration faults throw, whereas spawning an unknown value
 * logs an error and returns null.
 */
#include "utilities/spawning/SceneObjectsSpawner.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/transform/Transform.h"
#include "tests/support/TestRuntime.h"
#include "utilities/spawning/SpawningExtensions.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using Common::Behaviours::SceneObjectsSpawner;
using Engine::GameObject;

TEST(SceneObjectsSpawnerTest, LoadsTemplatesFromTheDirectoryAndSpawnsPooledCopies) {
    Testing::TestRuntime test;
    Engine::Resources::RegisterPrefab("Items/Sword",
                                      [](GameObject* parent) { return GameObject::Create("Sword", parent); });
    auto* spawner = GameObject::Create("Spawner")->AddComponent<SceneObjectsSpawner>();
    spawner->templatesDirectory = "Items//";
    // Strips the trailing slashes, so the name is later joined to the directory with a single one,
    // as in Items/Sword.
    spawner->OnValidate();
    EXPECT_EQ(spawner->templatesDirectory, "Items");

    spawner->RegisterTemplate(7, "Sword");
    GameObject* sword = spawner->Spawn(7, {1, 0, 2}, Engine::Quaternion::identity());
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->GetName(), "Sword (0)");
    EXPECT_EQ(sword->transform().position(), Engine::Vector3(1, 0, 2));
    Common::Utils::SpawningExtensions::Despawn(sword);
    // The same object comes back, so the despawned copy was reused and not built again.
    EXPECT_EQ(spawner->Spawn(7, {}, Engine::Quaternion::identity()), sword);
}

TEST(SceneObjectsSpawnerTest, RegistrationFaults) {
    Testing::TestRuntime test;
    Testing::LogCapture log;
    auto* spawner = GameObject::Create("Spawner")->AddComponent<SceneObjectsSpawner>();
    spawner->templatesDirectory = "Items";
    try {
        spawner->RegisterTemplate(1, "NoSuchThing");
        // Reached only if nothing was thrown. The try block is used because the message is checked
        // too.
        ADD_FAILURE() << "a missing template was registered";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Could not load prefab, path: Items/NoSuchThing");
    }
    // The failed load must leave no entry behind for value 1.
    EXPECT_TRUE(spawner->enumValuesToTemplates.empty());

    auto first =
        std::make_shared<Engine::Prefab>("First", [](GameObject* p) { return GameObject::Create("F", p); });
    auto second =
        std::make_shared<Engine::Prefab>("Second", [](GameObject* p) { return GameObject::Create("S", p); });
    spawner->RegisterTemplate(2, first);
    // A value that is taken is refused, and the first template stays registered.
    EXPECT_THROW(spawner->RegisterTemplate(2, second), std::invalid_argument);
    EXPECT_EQ(spawner->GetTemplate(2), first);

    EXPECT_EQ(spawner->Spawn(-3, {}, Engine::Quaternion::identity()), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "There's no prefab registered to enumValue -3!"));
}

} // namespace
