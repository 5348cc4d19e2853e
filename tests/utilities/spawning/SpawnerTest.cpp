/*
 * Checks the object pools behind Spawn, PreSpawn and Despawn. Spawn finds or creates a pool,
 * reuses the copy despawned last, and builds a new one only when none is left; Despawn switches a
 * copy off and returns it to its pool. Copies are named after the pool with a running number, so
 * the names and the build counter together show whether an object was reused or built. The last
 * test covers how pools prepared by SpawnerBreeder are taken over.
 */
#include "utilities/spawning/Spawner.h"

#include "engine/object/GameObject.h"
#include "engine/transform/Transform.h"
#include "tests/support/TestRuntime.h"
#include "utilities/spawning/SpawnerBreeder.h"
#include "utilities/spawning/SpawningExtensions.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace SE = Common::Utils::SpawningExtensions;
using Common::Utils::Spawner;
using Common::Utils::SpawnerBreeder;
using Engine::GameObject;
using Engine::Quaternion;
using Engine::Vector3;

// A template whose builds are counted.
struct CountedTemplate {
    // The build function captures this, so a copied or moved template would still count in the old
    // object. It must also outlive each use of its prefab.
    explicit CountedTemplate(const std::string& name)
        : prefab(std::make_shared<Engine::Prefab>(name, [this, name](GameObject* parent) {
              ++builds;
              return GameObject::Create(name, parent);
          })) {}
    int builds = 0;
    std::shared_ptr<Engine::Prefab> prefab;
};

std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
    std::vector<std::string> names;
    for (GameObject* object : objects) {
        names.push_back(object->GetName());
    }
    return names;
}

TEST(SpawnerTest, CopiesAreNamedPlacedAndReusedLastInFirstOut) {
    Testing::TestRuntime test;
    CountedTemplate coin("P");
    GameObject* seen = nullptr;
    // The callback receives the finished copy, which is the same object that Spawn returns.
    GameObject* first = SE::Spawn(coin.prefab, {1, 2, 3}, Quaternion::Euler(0, 90, 0),
                                  [&seen](GameObject* copy) { seen = copy; });
    GameObject* second = SE::Spawn(coin.prefab, {}, Quaternion::identity());
    EXPECT_EQ(first->GetName(), "P (0)");
    EXPECT_EQ(second->GetName(), "P (1)");
    EXPECT_EQ(seen, first);
    EXPECT_TRUE(Vector3::Distance(first->transform().position(), {1, 2, 3}) < 1e-5f);
    EXPECT_TRUE(Quaternion::Angle(first->transform().rotation(), Quaternion::Euler(0, 90, 0)) < 0.01f);

    SE::Despawn(first);
    SE::Despawn(second);
    // Had the second call pooled the object again, the next two spawns would both return it; the
    // check further down expects first instead.
    SE::Despawn(second); // pooled once only
    EXPECT_FALSE(first->activeSelf());
    EXPECT_FALSE(second->activeSelf());

    GameObject* again = SE::Spawn(coin.prefab, {5, 0, 0}, Quaternion::identity());
    // second was despawned last, so it comes out first, and it takes the new position instead of
    // its old one.
    EXPECT_EQ(again, second);
    EXPECT_TRUE(again->activeSelf());
    EXPECT_TRUE(Vector3::Distance(again->transform().position(), {5, 0, 0}) < 1e-5f);
    EXPECT_EQ(SE::Spawn(coin.prefab, {}, Quaternion::identity()), first);
    EXPECT_EQ(SE::Spawn(coin.prefab, {}, Quaternion::identity())->GetName(), "P (2)");
    // Five spawns needed only three builds; the other two were served from the pool.
    EXPECT_EQ(coin.builds, 3);
}

TEST(SpawnerTest, PrespawnFillsThePoolWithInactiveCopies) {
    Testing::TestRuntime test;
    CountedTemplate crate("Crate");
    SE::PreSpawn(crate.prefab, 3);
    // Without an explicit pool name, the pool is listed under the template's name.
    auto pool = Spawner::PoolList().at("Crate");
    ASSERT_EQ(pool->SpawnedObjects.size(), 3u);
    EXPECT_TRUE(pool->GetActiveSpawns().empty());
    EXPECT_EQ(pool->AvailableObjects.size(), 3u);

    for (int i = 0; i < 3; ++i) {
        SE::Spawn(crate.prefab, {}, Quaternion::identity());
    }
    // The three spawns use up the prepared copies and build nothing. The next one has to be built
    // and continues the numbering at 3.
    EXPECT_EQ(crate.builds, 3);
    EXPECT_EQ(SE::Spawn(crate.prefab, {}, Quaternion::identity())->GetName(), "Crate (3)");

    // A count of zero adds nothing: the total stays at three prepared copies plus the one built on
    // demand.
    SE::PreSpawn(crate.prefab, 0);
    EXPECT_EQ(crate.builds, 4);
}

TEST(SpawnerTest, ActiveSpawnsAndClearing) {
    Testing::TestRuntime test;
    CountedTemplate gem("Gem");
    GameObject* a = SE::Spawn(gem.prefab, {}, Quaternion::identity());
    GameObject* b = SE::Spawn(gem.prefab, {}, Quaternion::identity());
    GameObject* c = SE::Spawn(gem.prefab, {}, Quaternion::identity());
    auto pool = Spawner::PoolList().at("Gem");
    pool->DespawnList({a});
    EXPECT_EQ(Names(pool->GetActiveSpawns()), (std::vector<std::string>{"Gem (1)", "Gem (2)"}));

    // A destroyed copy must drop out of the active list although it was never despawned.
    Engine::DestroyImmediate(c);
    EXPECT_EQ(Names(pool->GetActiveSpawns()), (std::vector<std::string>{"Gem (1)"}));

    // Clearing switches off the copy still in use and forgets all of them, so numbering starts
    // again at 0. The earlier despawned copy is not reused, which makes the fourth build.
    pool->ClearPool();
    EXPECT_FALSE(b->activeSelf());
    EXPECT_TRUE(pool->SpawnedObjects.empty());
    EXPECT_TRUE(pool->AvailableObjects.empty());
    EXPECT_EQ(SE::Spawn(gem.prefab, {}, Quaternion::identity())->GetName(), "Gem (0)");
    EXPECT_EQ(gem.builds, 4);
}

TEST(SpawnerTest, DestroyedPooledCopiesAreSkipped) {
    Testing::TestRuntime test;
    CountedTemplate orb("Orb");
    GameObject* a = SE::Spawn(orb.prefab, {}, Quaternion::identity());
    GameObject* b = SE::Spawn(orb.prefab, {}, Quaternion::identity());
    SE::Despawn(a);
    SE::Despawn(b);
    // b was pooled last and would be next in line. Spawn has to pass over it and return a.
    Engine::DestroyImmediate(b);
    EXPECT_EQ(SE::Spawn(orb.prefab, {}, Quaternion::identity()), a);
    // The number is 2 although only one copy is still alive, so the destroyed one keeps counting
    // and names do not clash.
    EXPECT_EQ(SE::Spawn(orb.prefab, {}, Quaternion::identity())->GetName(), "Orb (2)");
}

TEST(SpawnerTest, ObjectsOfNoKnownPoolAreDestroyed) {
    Testing::TestRuntime test;
    CountedTemplate orb("Orb");
    SE::Spawn(orb.prefab, {}, Quaternion::identity());
    GameObject* plain = GameObject::Create("Plain");
    // Looks like a numbered copy, but no pool is called Stranger. The other two names have no
    // number, or nothing before the parenthesis.
    GameObject* stranger = GameObject::Create("Stranger (0)");
    GameObject* leadingParen = GameObject::Create("(Orb)");
    // Ref reads as null once its object is gone, whereas the raw pointers would dangle after the
    // frame.
    Engine::Ref<GameObject> refs[] = {plain, stranger, leadingParen};
    SE::Despawn(plain);
    SE::Despawn(stranger);
    SE::Despawn(leadingParen);
    // Null is accepted and ignored.
    SE::Despawn(nullptr);
    test.Frame();
    for (const auto& ref : refs) {
        EXPECT_EQ(ref.Get(), nullptr);
    }
}

TEST(SpawnerTest, NamedPoolTakesTheBreederPoolOfTheTemplatesName) {
    Testing::TestRuntime test;
    CountedTemplate sword("Sword");
    auto breederPool = SpawnerBreeder::Create("Sword", sword.prefab);
    // The pool prepared under the template's name is adopted and listed as Blades. Its copies keep
    // the name Sword, and no second pool appears under that name.
    GameObject* copy = SE::Spawn(sword.prefab, {}, Quaternion::identity(), std::string("Blades"));
    EXPECT_EQ(Spawner::PoolList().at("Blades"), breederPool);
    EXPECT_EQ(copy->GetName(), "Sword (0)");
    EXPECT_EQ(Spawner::PoolList().count("Sword"), 0u);

    // Without a breeder pool of the template's name, the new pool is named as asked.
    CountedTemplate axe("Axe");
    EXPECT_EQ(SE::Spawn(axe.prefab, {}, Quaternion::identity(), std::string("Tools"))->GetName(),
              "Tools (0)");
    // A pool created by Spawn is also known to the breeder, under the name that was asked for.
    EXPECT_EQ(SpawnerBreeder::Get("Tools"), Spawner::PoolList().at("Tools"));
    SpawnerBreeder::RemoveAll();
    EXPECT_EQ(SpawnerBreeder::Get("Tools"), nullptr);
    // Emptying the breeder's list does not touch the spawner's own, so the pool stays usable
    // there.
    EXPECT_NE(Spawner::PoolList().at("Tools"), nullptr);
}

} // namespace
