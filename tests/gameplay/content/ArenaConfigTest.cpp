/*
 * Checks the lookups an arena offers on its tables: how many drops a draw yields, where the arena
 * stands among the registered assets, and how many hit points a crystal type has. The drop and hit
 * point tables are filled directly on the arena, while the index needs a scene with an assets
 * manager in it. Each lookup also has a defined answer when nothing matches.
 */
#include "gameplay/content/ArenaConfig.h"

#include "core/events/registry/DataAssetsManager.h"
#include "core/managers/ManagersContainer.h"
#include "engine/object/GameObject.h"
#include "gameplay/content/CrystalType.h"
#include "tests/core/support/BuildScene.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

struct DropCase {
    std::vector<ArenaConfig::DropCountChance> table;
    float v;
    int32_t count;
};

class DropCountTest : public ::testing::TestWithParam<DropCase> {};

// The table is walked by subtraction: a draw equal to a running sum stops at that entry, and
// what the probabilities leave below 1 goes to the last entry.
TEST_P(DropCountTest, WalksTheTableBySubtraction) {
    ArenaConfig arena("Arena");
    arena._DropCountChances = GetParam().table;
    EXPECT_EQ(arena.GetDropCount(GetParam().v), GetParam().count);
}

const std::vector<ArenaConfig::DropCountChance> Table{{1, 0.5f}, {2, 0.3f}, {3, 0.2f}};
INSTANTIATE_TEST_SUITE_P(Draws, DropCountTest,
                         ::testing::Values(DropCase{Table, 0.0f, 1}, DropCase{Table, 0.5f, 1}, DropCase{Table, 0.6f, 2},
                                           DropCase{Table, 0.95f, 3}, DropCase{Table, 1.0f, 3},
                                           DropCase{{{1, 0.2f}, {4, 0.2f}}, 0.9f, 4}, // short of 1: the last
                                           DropCase{{}, 0.5f, 0}));                   // nothing to draw

TEST(ArenaConfigTest, IndexIsThePositionInTheArenaCategory) {
    Testing::TestRuntime test;
    auto first = std::make_shared<ArenaConfig>("First");
    auto second = std::make_shared<ArenaConfig>("Second");
    // Never registered in the category, so its index is -1.
    ArenaConfig stranger("Stranger");

    CoreTesting::BuildScene([&] {
        auto* container = Engine::GameObject::Create("Managers");
        container->AddComponent<Common::Managers::ManagersContainer>();
        // GetIndex takes no argument and finds the position through this manager, so the scene
        // must be built before it is called.
        Engine::GameObject::Create("DataAssetsManager", container)->AddComponent<DataAssetsManager>()->AssetCategories =
            {{ArenaConfig::CategoryName, {{"First", first}, {"Second", second}}}};
    });
    EXPECT_EQ(first->GetIndex(), 0);
    EXPECT_EQ(second->GetIndex(), 1);
    EXPECT_EQ(stranger.GetIndex(), -1);
}

TEST(ArenaConfigTest, CrystalHitPointsComeFromTheFirstEntryOfTheType) {
    Testing::TestRuntime test;
    Testing::LogCapture log;
    auto red = std::make_shared<Crystals::CrystalType>("Red");
    auto blue = std::make_shared<Crystals::CrystalType>("Blue");
    Crystals::CrystalType green("Green");
    ArenaConfig arena("Meadow");
    // Red is listed twice on purpose: 30 must win over the later 99. Only the first element spells
    // out the pair type; the others take it from there.
    for (auto [type, hp] : {std::pair{red, 30.0f}, {blue, 60.0f}, {red, 99.0f}}) {
        CrystalTypeChance entry(type, 0.5f);
        entry._MaxHP = hp;
        arena._CrystalTypeChances.push_back(entry);
    }
    EXPECT_EQ(arena.GetCrystalHP(red.get()), 30);
    EXPECT_EQ(arena.GetCrystalHP(blue.get()), 60);
    // A type that is not listed gives 0 hit points and an error in the log, not an exception.
    EXPECT_EQ(arena.GetCrystalHP(&green), 0);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Arena Meadow lists no crystal type Green"));
}

} // namespace
