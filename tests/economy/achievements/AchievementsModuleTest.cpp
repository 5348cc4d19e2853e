/*
 * Reads the achievement settings straight through their module, with no service involved, and
 * checks the declared keys, the on and off switches and the fallbacks for missing or oddly typed
 * values. Settings are written and the getters called at once, without a download notice between
 * them, so the getters have to answer from the current settings.
 */
#include "economy/achievements/AchievementsModule.h"

#include "tests/support/SettingsModuleTesting.h"
#include "tests/support/TestRuntime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using Common::Managers::AchievementsModule;
using Testing::DeclaredKey;

TEST(AchievementsModuleTest, DeclaresTheSwitchAndTheToastWait) {
    AchievementsModule module;
    // The match is exact apart from order, so keys built from an achievement's name, such as
    // "achievement.enabled.wins", must not be declared.
    EXPECT_THAT(Testing::DeclaredKeys(module), ::testing::UnorderedElementsAreArray(std::vector<DeclaredKey>{
                                                   {"achievements.enabled", 1},
                                                   {"achievement.toast.wait.time", 5.0f},
                                               }));
}

TEST(AchievementsModuleTest, TheFrameworkAndEachAchievementAreOnOnlyAtExactlyOne) {
    Testing::ModuleHarness<AchievementsModule> achievements;
    EXPECT_TRUE(achievements.module.IsEnabled());
    EXPECT_FLOAT_EQ(achievements.module.GetToastWaitTime(), 5.0f);
    achievements.settings.SetInt("achievements.enabled", 2);
    EXPECT_FALSE(achievements.module.IsEnabled());

    achievements.settings.SetInt("achievement.enabled.wins", 1);
    // The text "1" counts as the number 1. A key that is missing, like the one for "absent",
    // counts as off.
    achievements.settings.SetString("achievement.enabled.gems", "1");
    achievements.settings.SetInt("achievement.enabled.chests", 2);
    EXPECT_TRUE(achievements.module.IsAchievementEnabled("wins"));
    EXPECT_TRUE(achievements.module.IsAchievementEnabled("gems"));
    EXPECT_FALSE(achievements.module.IsAchievementEnabled("chests"));
    EXPECT_FALSE(achievements.module.IsAchievementEnabled("absent"));
}

TEST(AchievementsModuleTest, GroupsStepsAndRewardsFallBackToTheirDefaults) {
    Testing::ModuleHarness<AchievementsModule> achievements;
    achievements.settings.SetInt("achievement.group.wins", 2);
    achievements.settings.SetString("achievement.group.swap.2", "5");
    achievements.settings.SetFloat("achievement.needed.to.unlock.wins.0", 10.0f);
    achievements.settings.SetString("achievement.needed.to.unlock.wins.1", "50");
    // A step exists as soon as its key does, whatever the value's type. A bool gives no count, so
    // this step falls back to its index, 2.
    achievements.settings.SetBool("achievement.needed.to.unlock.wins.2", true);
    achievements.settings.SetInt("achievement.reward.amount.5.0", 3);
    achievements.settings.SetString("achievement.reward.type.5.1", "4");

    EXPECT_EQ(achievements.module.GetGroup("wins"), 2);
    EXPECT_EQ(achievements.module.GetGroup("gems"), 0);
    EXPECT_EQ(achievements.module.GetSwappedGroup(2), 5);
    // Group 3 has no swap setting and maps to itself.
    EXPECT_EQ(achievements.module.GetSwappedGroup(3), 3);

    EXPECT_TRUE(achievements.module.HasStep("wins", 0));
    EXPECT_TRUE(achievements.module.HasStep("wins", 2));
    EXPECT_FALSE(achievements.module.HasStep("wins", 3));
    EXPECT_DOUBLE_EQ(achievements.module.GetCountToUnlock("wins", 0), 10.0);
    EXPECT_DOUBLE_EQ(achievements.module.GetCountToUnlock("wins", 1), 50.0);
    EXPECT_DOUBLE_EQ(achievements.module.GetCountToUnlock("wins", 2), 2.0); // the step index

    EXPECT_EQ(achievements.module.GetRewardAmount(5, 0), 3);
    // Step 1 of group 5 has a type but no amount, so the amount falls back to 1.
    EXPECT_EQ(achievements.module.GetRewardAmount(5, 1), 1);
    EXPECT_EQ(achievements.module.GetRewardType(5, 1), 4);
    // Group 2 is swapped to 5, yet this gives the default 1 and not group 5's type 4. The reward
    // getters take the group as given, so a caller has to apply GetSwappedGroup first.
    EXPECT_EQ(achievements.module.GetRewardType(2, 1), 1);
}

} // namespace
