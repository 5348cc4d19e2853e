/*
 * Fixes what the daily rewards module declares in the settings and how it reads the values back.
 * The first tests build the module directly and inspect its enum values and declared keys. The
 * others overwrite a setting through the harness and ask the module again, which works because the
 * getters read the current text on each call. Malformed text is answered with a fallback value, in
 * some cases together with a log entry.
 */
#include "economy/dailyrewards/DailyRewardsModule.h"

#include "tests/support/SettingsModuleTesting.h"
#include "tests/support/TestRuntime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using Common::Managers::DailyRewardsManager;
using Common::Managers::DailyRewardsModule;
using Engine::LogLevel;
using Testing::DeclaredKey;
using WrappingMode = DailyRewardsManager::WrappingMode;
using RewardConfig = DailyRewardsModule::RewardConfig;

TEST(DailyRewardsModuleTest, TheWrappingModesKeepTheirValues) {
    // The numbers are pinned because inserting or reordering an enumerator would shift them
    // without a compile error.
    EXPECT_EQ(static_cast<int>(WrappingMode::Loop), 0);
    EXPECT_EQ(static_cast<int>(WrappingMode::Clamped), 1);
    EXPECT_EQ(static_cast<int>(WrappingMode::None), 2);
}

TEST(DailyRewardsModuleTest, DeclaresItsKeysWithTheConstructorsDefaults) {
    std::vector<DeclaredKey> expected{
        {"daily.rewards.days", std::string("1,3,4,5,6,7")},
        {"daily.rewards.wraping", std::string("Loop")},
        {"daily.rewards.enable", false},
        {"daily.rewards.delayed.window", false},
    };
    // One key for each possible day of a month; with the four above that makes 35.
    for (int day = 1; day <= 31; ++day) {
        expected.push_back({"daily.rewards.rewards." + std::to_string(day), std::string("0;0")});
    }
    DailyRewardsModule gameModule("1,3,4,5,6,7", WrappingMode::Loop);
    // The order is free but the set is exact: a missing key fails the test, and so does an extra
    // one.
    EXPECT_THAT(Testing::DeclaredKeys(gameModule), ::testing::UnorderedElementsAreArray(expected));

    // Different arguments show that the defaults follow the constructor and are not fixed in the
    // module.
    DailyRewardsModule other("2,4", WrappingMode::Clamped);
    const std::vector<DeclaredKey> declared = Testing::DeclaredKeys(other);
    EXPECT_THAT(declared, ::testing::Contains(DeclaredKey{"daily.rewards.days", std::string("2,4")}));
    EXPECT_THAT(declared, ::testing::Contains(DeclaredKey{"daily.rewards.wraping", std::string("Clamped")}));
}

class DailyRewardsModuleReadTest : public ::testing::Test {
protected:
    // Declared before the harness, so the runtime is there when the module is built.
    Testing::TestRuntime test;
    Testing::ModuleHarness<DailyRewardsModule> daily{"1,3,4,5,6,7", WrappingMode::Loop};
};

TEST_F(DailyRewardsModuleReadTest, TheDefaultsGiveTheGamesCycleAndNoRewards) {
    EXPECT_FALSE(daily.module.Enable());
    EXPECT_FALSE(daily.module.IsDelayedWindow());
    EXPECT_EQ(daily.module.Wrapping(), WrappingMode::Loop);
    EXPECT_EQ(daily.module.RewardingDays(), (std::vector<int32_t>{1, 3, 4, 5, 6, 7}));
    // The largest listed day, not the number of listed days, which is 6.
    EXPECT_EQ(daily.module.MaxDaysInRow(), 7);
    const auto configs = daily.module.RewardConfigs();
    for (int day = 1; day <= 31; ++day) {
        // The array starts at index 0 and the days at 1. The day is filled in even when the reward
        // is 0;0.
        EXPECT_EQ(configs[day - 1], (RewardConfig{0, 0, day}));
    }
}

TEST_F(DailyRewardsModuleReadTest, AWrappingNameIsMatchedIgnoringCaseElseLoopWithAnError) {
    for (auto [text, mode] : {std::pair{"clamped", WrappingMode::Clamped},
                              {"NONE", WrappingMode::None},
                              {"lOoP", WrappingMode::Loop}}) {
        daily.settings.SetString("daily.rewards.wraping", text);
        EXPECT_EQ(daily.module.Wrapping(), mode) << text;
    }
    daily.settings.SetString("daily.rewards.wraping", "Spiral");
    // Starts after the valid names were read, so the single error belongs to the unknown name.
    Testing::LogCapture log;
    EXPECT_EQ(daily.module.Wrapping(), WrappingMode::Loop);
    const std::vector<std::string> errors = log.Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    // Only the opening is compared; more text may follow the line break.
    EXPECT_THAT(errors[0], ::testing::StartsWith("DailyRewardsModule: Wrapping(): wrong string to enum "
                                                 "WrappingMode\n"));
}

TEST_F(DailyRewardsModuleReadTest, ARewardingDayThatIsNoNumberIsSkippedWithAWarning) {
    daily.settings.SetString("daily.rewards.days", "1,x,7");
    Testing::LogCapture log;
    EXPECT_EQ(daily.module.RewardingDays(), (std::vector<int32_t>{1, 7}));
    // The split index starts at 0, so x, the second part, is reported as split 1.
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              std::vector<std::string>{"Daily_Rewards_Module: wrong rewarding days format at split 1: given "
                                       "string is x; all string is 1,x,7"});
    EXPECT_EQ(daily.module.MaxDaysInRow(), 7);

    daily.settings.SetString("daily.rewards.days", "");
    EXPECT_TRUE(daily.module.RewardingDays().empty());
    // With no rewarding days the maximum is 0, which callers that wrap a streak have to expect.
    EXPECT_EQ(daily.module.MaxDaysInRow(), 0);
}

TEST_F(DailyRewardsModuleReadTest, ADaysRewardIsAnIdAndACountSeparatedBySemicolon) {
    daily.settings.SetString("daily.rewards.rewards.3", " 12 ; 5 ");
    daily.settings.SetString("daily.rewards.rewards.4", "12");
    daily.settings.SetString("daily.rewards.rewards.5", "chest;2;extra");
    daily.settings.SetString("daily.rewards.rewards.31", "9;1");

    // Spaces around both parts are ignored.
    EXPECT_EQ(daily.module.RewardConfigForDay(3), (RewardConfig{12, 5, 3}));
    // Without a second part the whole entry is dropped, so even the day stays at its default and
    // not at 4.
    EXPECT_EQ(daily.module.RewardConfigForDay(4), RewardConfig{});
    // An id that is no number becomes 0, while the count of 2 is kept and the third part is
    // ignored. This is looser than the custom rewards, which need exactly two numbers.
    EXPECT_EQ(daily.module.RewardConfigForDay(5), (RewardConfig{0, 2, 5}));
    EXPECT_EQ(daily.module.RewardConfigForDay(31), (RewardConfig{9, 1, 31}));
    // Days outside 1 to 31 give the default config instead of reading past the array.
    EXPECT_EQ(daily.module.RewardConfigForDay(32), RewardConfig{});
    EXPECT_EQ(daily.module.RewardConfigForDay(0), RewardConfig{});
    EXPECT_EQ(daily.module.RewardConfigs()[2], (RewardConfig{12, 5, 3}));
}

TEST_F(DailyRewardsModuleReadTest, EveryDownloadNoticeMarksTheModelAndRunsTheActionsInOrder) {
    std::vector<int> calls;
    daily.module.onModelDownloaded.push_back([&] { calls.push_back(1); });
    daily.module.onModelDownloaded.push_back([&] { calls.push_back(2); });
    EXPECT_FALSE(daily.module.IsDownloaded());

    daily.module.OnModelDownloaded();
    EXPECT_TRUE(daily.module.IsDownloaded());
    daily.module.OnModelDownloaded();
    // The actions stay in the list after a notice. Two notices therefore run the pair twice, and
    // an action added again on each notice would run once more every time.
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 1, 2}));
}

} // namespace
