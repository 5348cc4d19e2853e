#include "gameplay/weapons/PlayerStats.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

// In a namespace of its own: the weapon stats' tests of its batch name their own Modifier.
namespace PlayerStatsTests {

using Gameplay::PlayerStats;
using Modifier = PlayerStats::Modifier;

namespace {

// The modifiers the equipment adds: priority 2, summing.
std::shared_ptr<Modifier> Sum(float value, int32_t priority = 2) {
    return std::make_shared<Modifier>(value, priority, [](float own, float running) { return own + running; });
}

std::vector<int32_t> Priorities(const PlayerStats& stats) {
    std::vector<int32_t> priorities;
    for (const auto& modifier : stats.Modifiers()) {
        priorities.push_back(modifier->priority);
    }
    return priorities;
}

class PlayerStatsTest : public ::testing::Test {
protected:
    void Applied() { ++applied; }

    PlayerStats stats;
    int applied = 0;
    PlayerStats::Callback onApplied = PlayerStats::Callback::Bind(this, &PlayerStatsTest::Applied);
};

TEST_F(PlayerStatsTest, AddListsEachObjectOnceSortedByPriorityAndCallsBackEveryTime) {
    EXPECT_EQ(stats.GetStats(), 0);
    stats.Register(onApplied);
    stats.Register(onApplied); // listed once

    auto late = Sum(1, 100);
    stats.Add(late);
    stats.Add(Sum(2, 2));
    stats.Add(Sum(4, 50));
    stats.Add(late); // already listed: kept once, still called back
    auto twin = Sum(2, 2);
    stats.Add(twin); // equal fields, another object: listed too

    EXPECT_EQ(Priorities(stats), (std::vector<int32_t>{2, 2, 50, 100}));
    EXPECT_EQ(applied, 5);
    EXPECT_EQ(stats.GetStats(), 9);

    stats.Unregister(onApplied);
    stats.Add(Sum(8));
    EXPECT_EQ(applied, 5);
}

TEST_F(PlayerStatsTest, RemoveTakesTheFirstEntryOfEqualValueAndPriorityWithoutCallingBack) {
    // The equipment's round trip: equip at level 1 adds levels 0 and 1, unequip removes with new
    // modifiers built the same way.
    stats.Add(Sum(3));
    stats.Add(Sum(3));
    stats.Add(Sum(5));
    stats.Add(Sum(3, 7)); // same value, other priority
    stats.Register(onApplied);

    stats.Remove(Modifier(3, 2, nullptr)); // the function is not compared
    EXPECT_EQ(stats.GetStats(), 11);
    stats.Remove(*Sum(3));
    EXPECT_EQ(stats.GetStats(), 8);
    stats.Remove(*Sum(3)); // none left of priority 2
    stats.Remove(*Sum(42));
    EXPECT_EQ(stats.GetStats(), 8);
    EXPECT_EQ(applied, 0);

    stats.Reset();
    EXPECT_TRUE(stats.Modifiers().empty());
    stats.Add(Sum(1));
    stats.RemoveAll();
    EXPECT_EQ(stats.GetStats(), 0);
}

TEST_F(PlayerStatsTest, ModifiersFoldInPriorityOrderAndTheListingShowsEachRunningValue) {
    stats.Add(std::make_shared<Modifier>(2, 10, [](float own, float running) { return running * own; }));
    stats.Add(Sum(1.5f, 1));
    stats.Add(std::make_shared<Modifier>(0.25f, 20, nullptr)); // no function: leaves the value

    EXPECT_EQ(stats.GetStats(), 3);
    EXPECT_EQ(stats.ToString(), "Modifiers count: 3\n1.5\n3\n3\n");
    EXPECT_EQ(PlayerStats().ToString(), "Modifiers count: 0\n");
}

} // namespace

} // namespace PlayerStatsTests
