/*
 * Checks unlock rules, pairs of arena index and needed trophies, against the local player's
 * trophies. Each case loads both managers afresh, sets the rules, then the trophies, and asks
 * arenas 0 to 2 whether they are open, what they need and which is the last.
 */
#include "economy/arenas/ArenaUnlockManager.h"

#include "economy/playerinfo/PlayerInfoManager.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

using Rules = std::vector<ArenaUnlockManager::ArenaUnlockConfig>;

struct UnlockCase {
    Rules rules;
    int32_t trophies;
    std::vector<bool> unlocked; // arenas 0, 1, 2
    std::vector<int32_t> required;
    // The highest index among the rules the trophies meet, or 0 when none is met. An open arena
    // without a rule does not count.
    int32_t lastIndex;
};

class ArenaUnlockTest : public ::testing::TestWithParam<UnlockCase> {};

TEST_P(ArenaUnlockTest, RulesByArenaIndexAgainstTheLocalTrophies) {
    Testing::TestRuntime test;
    ArenaUnlockManager* unlocks = nullptr;
    CoreTesting::LoadManagers([&](Engine::GameObject* container) {
        CoreTesting::AddManager<PlayerInfoManager>(container);
        unlocks = CoreTesting::AddManager<ArenaUnlockManager>(container);
        unlocks->arenasToUnlock = GetParam().rules;
    });
    auto* playerInfo = Common::Managers::Manager::Get<PlayerInfoManager>();
    // ChangeTrophies hands back the changed info, so it is stored again for the unlock manager to
    // find.
    playerInfo->LocalPlayerInfo = playerInfo->LocalPlayerInfo.ChangeTrophies(GetParam().trophies);

    for (int32_t arena = 0; arena < 3; ++arena) {
        EXPECT_EQ(unlocks->IsArenaUnlocked(arena), GetParam().unlocked[arena]) << arena;
        EXPECT_EQ(unlocks->GetTrophiesRequired(arena), GetParam().required[arena]) << arena;
        EXPECT_EQ(unlocks->IsLastUnlockedArena(arena), arena == GetParam().lastIndex) << arena;
    }
    EXPECT_EQ(unlocks->GetLastIndex(), GetParam().lastIndex);
}

// 300 trophies meet a rule of 300, so the need is inclusive. With two rules for arena 1 and 50
// trophies, the first keeps it closed, while the second still makes 1 the last index.
INSTANTIATE_TEST_SUITE_P(
    Rules, ArenaUnlockTest,
    ::testing::Values(
        UnlockCase{{}, 0, {true, true, true}, {0, 0, 0}, 0}, // no rule: all open, the first arena the last
        UnlockCase{{{0, 0}, {1, 100}, {2, 300}}, 150, {true, true, false}, {0, 100, 300}, 1},
        UnlockCase{{{2, 300}, {1, 100}, {0, 0}}, 300, {true, true, true}, {0, 100, 300}, 2}, // highest index, not last rule
        UnlockCase{{{1, 100}, {1, 0}}, 50, {true, false, true}, {0, 100, 0}, 1},             // the first rule counts
        UnlockCase{{{1, 100}, {2, 300}}, -5, {true, false, false}, {0, 100, 300}, 0}));     // none met: arena 0

} // namespace
