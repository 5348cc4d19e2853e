/*
 * Checks that the rankings switch compares with exactly 1 and is not a test for non-zero.
 */
#include "services/rankings/RankingsModule.h"

#include "tests/support/SettingsModuleTesting.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

TEST(RankingsModuleTest, OnlyTheValueOneEnablesTheServerRankings) {
    Testing::TestRuntime test;
    Testing::ModuleHarness<Common::Managers::RankingsModule> harness;
    // Nothing has been set yet, so this is the default.
    EXPECT_TRUE(harness.module.RankingsEnabled());
    for (int value : {0, 2, -1}) {
        harness.settings.SetInt("rankings.enabled", value);
        EXPECT_FALSE(harness.module.RankingsEnabled()) << value;
    }
}

} // namespace
