/*
 * Checks that play time is added to the stored total in steps of about ten seconds, and that
 * converting it to whole seconds stays within the range of an int.
 */
#include "ads/gating/TotalPlaytimeManager.h"

#include "engine/prefs/PreferenceStore.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

#include <limits>

using Common::Managers::TotalPlaytimeManager;

namespace {

TEST(TotalPlaytimeManagerTest, PlayTimeIsAddedToTheStoredTotalOncePerCheckingPeriod) {
    Testing::TestRuntime test;
    Engine::PlayerPrefs::SetInt("timeSinceStartup", 100);
    TotalPlaytimeManager* playtime =
        Engine::GameObject::Create("Playtime")->AddComponent<TotalPlaytimeManager>();
    EXPECT_TRUE(playtime->GetDependencies().empty()) << "it may start anywhere in the managers tree";

    test.Run(9.5);
    EXPECT_EQ(playtime->GetTotalPlaytime(), 100); // a run ending now would add nothing
    // 10.5 seconds have now run, so one check has added a little over 10 to the stored 100.
    test.Run(1.0);
    const float firstCheck = playtime->GetTotalPlaytime();
    EXPECT_GE(firstCheck, 110);
    EXPECT_LT(firstCheck, 111);
    // Just short of ten seconds since the last check, so nothing is added yet.
    test.Run(9.5);
    EXPECT_EQ(playtime->GetTotalPlaytime(), firstCheck);
    test.Run(1.0);
    EXPECT_GE(playtime->GetTotalPlaytime(), 120);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("timeSinceStartup"),
              static_cast<int>(playtime->GetTotalPlaytime()));
}

TEST(TotalPlaytimeManagerTest, AStoredTotalAtTheLargestNumberStaysThere) {
    Testing::TestRuntime test;
    constexpr int most = std::numeric_limits<int>::max();
    Engine::PlayerPrefs::SetInt("timeSinceStartup", most);
    Engine::GameObject::Create("Playtime")->AddComponent<TotalPlaytimeManager>();
    // Long enough for one check, which would push the total past the largest int.
    test.Run(11);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("timeSinceStartup"), most);
    // Not a number and negative values become 0; fractions are cut off, not rounded.
    EXPECT_EQ(TotalPlaytimeManager::StoredSeconds(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(TotalPlaytimeManager::StoredSeconds(-5), 0);
    EXPECT_EQ(TotalPlaytimeManager::StoredSeconds(12.7), 12);
}

} // namespace
