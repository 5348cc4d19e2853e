/*
 * Checks that the policy flag is stored as an int preference, that setting it writes a log line,
 * and that reading it accepts only the value 1.
 */
#include "core/screens/StartingPolicyShowState.h"

#include "engine/prefs/PreferenceStore.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

using States::StartingPolicyShowState;

namespace {

TEST(StartingPolicyShowStateTest, OnlyAStoredOneCountsAsShown) {
    Testing::TestRuntime test;
    EXPECT_FALSE(StartingPolicyShowState::wasInitialPolicyShown());
    // Any nonzero value would pass a plain truth test, so 2 shows that the comparison is exact.
    Engine::PlayerPrefs::SetInt("starting.policy.shown", 2);
    EXPECT_FALSE(StartingPolicyShowState::wasInitialPolicyShown());
}

TEST(StartingPolicyShowStateTest, SettingTheFlagLogsAndStoresIt) {
    Testing::TestRuntime test;
    Testing::LogCapture log;
    StartingPolicyShowState::SetWasInitialPolicyShown(true);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Setting Policy as Shown"));
    EXPECT_TRUE(StartingPolicyShowState::wasInitialPolicyShown());
    StartingPolicyShowState::SetWasInitialPolicyShown(false);
    // The fallback of -1 tells a stored 0 from an entry that was never written.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("starting.policy.shown", -1), 0);
}

} // namespace
