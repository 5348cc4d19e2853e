/*
 * Follows the login streak over simulated starts of the game. Each DailyStart builds a new runtime
 * on a data folder, sets the clock, loads the service and sends the download notice, on which the
 * streak is counted and stored. Starts that share a folder read each other's dates and counters,
 * so one start has to be destroyed before the next opens the folder. Reward settings are written
 * after the notice, because the wrapped day and the reward are worked out when they are asked for.
 */
#include "economy/dailyrewards/DailyRewardsManager.h"
#include "economy/dailyrewards/DailyRewardsModule.h"
#include "engine/prefs/PreferenceStore.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/support/SettingsModuleTesting.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

// The login streak in calendar days of the player's time zone, counted once per start from the
// dates the store keeps, on the runtime's injectable clock.
namespace {

using Common::Managers::DailyRewardsManager;
using Common::Managers::DailyRewardsModule;
using Common::Managers::DailyRewardConfig;
using WrappingMode = DailyRewardsManager::WrappingMode;
using namespace std::chrono_literals;

// The parts are read as UTC, whatever zone the start runs in, so the player's calendar day can
// differ from the day given here.
std::chrono::system_clock::time_point StartMoment(int year, unsigned month, unsigned day, int hour, int minute = 0) {
    return std::chrono::sys_days(std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day)) +
           std::chrono::hours(hour) + std::chrono::minutes(minute);
}

// One start of the game at a moment, in a time zone, on the data folder: the settings arrive and
// the module hands itself to the registered service.
struct DailyStart {
    DailyStart(const std::filesystem::path& folder, std::chrono::system_clock::time_point moment,
          const std::string& zone = "UTC")
        : test(Config(folder, zone)) {
        // The clock is set before the service loads and before the notice, so that the streak is
        // counted for this moment.
        test.clock().SetUtc(moment);
        CoreTesting::LoadManagers([&](Engine::GameObject* root) {
            service = CoreTesting::AddManager<DailyRewardsManager>(root);
        });
        // Comes last because the module hands itself to the service, which has to be registered by
        // then.
        daily.module.OnModelDownloaded();
    }
    // Static because it supplies the initializer of the first member, before the rest of the
    // object exists.
    static Engine::RuntimeConfig Config(const std::filesystem::path& folder, const std::string& zone) {
        Engine::RuntimeConfig config;
        // Without persistence the next start on the same folder would find no last login and no
        // streak.
        config.persistentPreferences = true;
        config.device.persistentDataPath = folder;
        config.timeZone = zone;
        return config;
    }

    // Declared first, so the runtime exists before the module harness is built and is destroyed
    // after it.
    Testing::TestRuntime test;
    // Day 2 is missing from the rewarding days and the largest is 7. The wrapping and claim tests
    // below rely on both.
    Testing::ModuleHarness<DailyRewardsModule> daily{"1,3,4,5,6,7", WrappingMode::Loop};
    DailyRewardsManager* service = nullptr;
};

TEST(DailyRewardsManagerTest, TheStreakCountsCalendarDaysOfStartsAndRestartsAfterAGap) {
    Testing::TempFolder data;
    struct Step {
        std::chrono::system_clock::time_point moment;
        int streak;
    };
    // Starts just before and just after midnight are a day apart; a second start the same day
    // keeps the streak; two days later it starts again.
    const std::vector<Step> steps = {
        {StartMoment(2026, 12, 28, 23, 59), 1}, {StartMoment(2026, 12, 29, 0, 1), 2}, {StartMoment(2026, 12, 30, 12), 3},
        {StartMoment(2026, 12, 30, 22), 3},     {StartMoment(2027, 1, 1, 9), 1},     {StartMoment(2027, 1, 2, 9), 2},
    };
    for (const Step& step : steps) {
        // Destroyed at the end of each pass, so the next step gets its streak from the store and
        // not from memory. From December 30 to January 1 a day is skipped, and the streak falls
        // from 3 to 1.
        DailyStart start(data.path(), step.moment);
        EXPECT_EQ(start.service->daysInRow(), step.streak) << start.service->GetTodayString();
        EXPECT_EQ(Engine::PlayerPrefs::GetInt(DailyRewardsManager::KEY_LOG_SPAN), step.streak);
        EXPECT_EQ(Engine::PlayerPrefs::GetString(DailyRewardsManager::KEY_LAST_LOG), start.service->GetTodayString());
    }
    DailyStart last(data.path(), StartMoment(2027, 1, 2, 10));
    // Day, month and year come without leading zeros. The stored dates use the same form.
    EXPECT_EQ(last.service->GetTodayString(), "2-1-2027");
    EXPECT_EQ(last.service->GetYesterdayString(), "1-1-2027");
}

TEST(DailyRewardsManagerTest, TheCalendarDayIsThePlayersInTheRunsTimeZone) {
    // 2026-12-28 23:30 UTC is already the 29th in Tokyo and still the 28th in New York.
    struct Case {
        const char* zone;
        std::chrono::system_clock::time_point second;
        int streak;
        const char* today;
    };
    // In Tokyo (UTC+9) the first start falls at 08:30 on the 29th and the second at 09:30 the same
    // day, so the streak stays 1. In New York (UTC-5) the first is at 18:30 on the 28th; 00:30 UTC
    // is 19:30 that evening, still day 1, while 05:30 UTC is 00:30 on the 29th and makes 2.
    for (const Case& c : std::vector<Case>{
             {"UTC", StartMoment(2026, 12, 29, 0, 30), 2, "29-12-2026"},
             {"Asia/Tokyo", StartMoment(2026, 12, 29, 0, 30), 1, "29-12-2026"},
             {"America/New_York", StartMoment(2026, 12, 29, 0, 30), 1, "28-12-2026"},
             {"America/New_York", StartMoment(2026, 12, 29, 5, 30), 2, "29-12-2026"},
         }) {
        SCOPED_TRACE(c.zone);
        Testing::TempFolder data;
        { DailyStart first(data.path(), StartMoment(2026, 12, 28, 23, 30), c.zone); }
        // The first start was closed by its own braces, so its dates are in the folder before this
        // one reads them.
        DailyStart second(data.path(), c.second, c.zone);
        EXPECT_EQ(second.service->daysInRow(), c.streak);
        EXPECT_EQ(second.service->GetTodayString(), c.today);
    }
}

TEST(DailyRewardsManagerTest, AStoredDateThatIsNoDateIsReadAsYesterday) {
    // The samples include a day the calendar does not have, parts that are not numbers, and too
    // few or too many parts.
    for (const char* stored : {"31-2-2026", "28-12", "a-b-c", "", "28-12-2026-1"}) {
        SCOPED_TRACE(stored);
        Testing::TempFolder data;
        {
            // A bare runtime seeds the store without loading the service, which would count a
            // login of its own. The explicit save and the end of the block put the values in the
            // folder first.
            Testing::TestRuntime test({.persistentPreferences = true, .dataFolder = data.path()});
            Engine::PlayerPrefs::SetString(DailyRewardsManager::KEY_LAST_LOG, stored);
            Engine::PlayerPrefs::SetInt(DailyRewardsManager::KEY_LOG_SPAN, 4);
            Engine::PlayerPrefs::Save();
        }
        Testing::LogCapture log;
        DailyStart start(data.path(), StartMoment(2026, 12, 28, 12));
        // Gives the login before this start, not today's, although today's date has already been
        // stored.
        EXPECT_EQ(start.service->lastLogTime(), DailyRewardsManager::Date(2026y / 12 / 27));
        // Reading the bad date as yesterday continues the streak: 4 + 1 = 5. A date treated as a
        // gap would give 1.
        EXPECT_EQ(start.service->daysInRow(), 5);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, std::string("key: DRLastLog; value: ") + stored));
    }
}

TEST(DailyRewardsManagerTest, TheStreakWrapsOntoTheRewardingDaysByMode) {
    struct Case {
        const char* mode;
        int streak;
        int wrapped;
        bool reward;
    };
    // The largest rewarding day is 7. Loop turns 9 into 9 - 7 = 2, which is not a rewarding day,
    // and 10 into 3, which is, while 7 stays 7. Clamped limits 9 to 7 and lifts 0 to 1. None
    // leaves 9 as it is, and no reward is listed for it.
    for (const Case& c : std::vector<Case>{{"Loop", 9, 2, false},
                                           {"Loop", 7, 7, true},
                                           {"Loop", 10, 3, true},
                                           {"clamped", 9, 7, true},
                                           {"Clamped", 0, 1, true},
                                           {"None", 9, 9, false},
                                           {"None", 4, 4, true}}) {
        SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.streak));
        Testing::TempFolder data;
        {
            Testing::TestRuntime test({.persistentPreferences = true, .dataFolder = data.path()});
            Engine::PlayerPrefs::SetString(DailyRewardsManager::KEY_LAST_LOG, "27-12-2026");
            // One less than the wanted streak, because the last login was yesterday and this start
            // adds one. The case with streak 0 therefore stores -1.
            Engine::PlayerPrefs::SetInt(DailyRewardsManager::KEY_LOG_SPAN, c.streak - 1);
            Engine::PlayerPrefs::Save();
        }
        DailyStart start(data.path(), StartMoment(2026, 12, 28, 12));
        start.daily.settings.SetString("daily.rewards.wraping", c.mode);
        start.daily.settings.SetBool("daily.rewards.enable", true);
        start.daily.settings.SetString("daily.rewards.rewards.3", "12;5");
        EXPECT_EQ(start.service->daysInRow(), c.streak);
        EXPECT_EQ(start.service->daysInRowWrapped(), c.wrapped);
        // Whether a reward is due depends on the day being listed, not on its content: day 7
        // counts although its setting is still the default 0;0.
        EXPECT_EQ(start.service->hasRewardToday(), c.reward);
        // The wrapped days in the table all lie between 1 and 31, so the config carries the same
        // day.
        EXPECT_EQ(start.service->todayRewardConfig().day, c.wrapped >= 1 && c.wrapped <= 31 ? c.wrapped : 0);
    }
}

TEST(DailyRewardsManagerTest, AClaimHoldsUntilTheNextCalendarDay) {
    Testing::TempFolder data;
    {
        DailyStart start(data.path(), StartMoment(2026, 12, 28, 8));
        start.daily.settings.SetBool("daily.rewards.enable", true);
        start.daily.settings.SetString("daily.rewards.rewards.1", "12;5");
        EXPECT_TRUE(start.service->hasRewardToday());
        // The fields are the id, the count and the day the reward belongs to.
        EXPECT_EQ(start.service->todayRewardConfig(), (DailyRewardConfig{12, 5, 1}));
        start.service->Claim();
        EXPECT_TRUE(start.service->hasClaimedToday());
        EXPECT_FALSE(start.service->hasRewardToday());
        EXPECT_EQ(Engine::PlayerPrefs::GetString(DailyRewardsManager::KEY_LAST_CLAIMED), "28-12-2026");
        // The clock moves within the same running start, to the last minute of the day. The claim
        // is tied to the date and not to the hours passed.
        start.test.clock().SetUtc(StartMoment(2026, 12, 28, 23, 59));
        EXPECT_FALSE(start.service->hasRewardToday());
    }
    // The next start of the same day reads the claim back; a start a day later is owed day 2,
    // which gives nothing in this cycle, and on the third day the reward of day 3.
    {
        DailyStart again(data.path(), StartMoment(2026, 12, 28, 20));
        EXPECT_TRUE(again.service->hasClaimedToday());
    }
    {
        DailyStart next(data.path(), StartMoment(2026, 12, 29, 8));
        // Enabled again because each start has a harness with its own settings; the folder carries
        // the preferences.
        next.daily.settings.SetBool("daily.rewards.enable", true);
        EXPECT_FALSE(next.service->hasClaimedToday());
        EXPECT_EQ(next.service->daysInRowWrapped(), 2);
        EXPECT_FALSE(next.service->hasRewardToday());
    }
    DailyStart third(data.path(), StartMoment(2026, 12, 30, 8));
    third.daily.settings.SetBool("daily.rewards.enable", true);
    // The third day in a row is a listed day, and the stored claim is dated the 28th, so nothing
    // holds this reward back.
    EXPECT_TRUE(third.service->hasRewardToday());
}

TEST(DailyRewardsManagerTest, EachDownloadNoticeLogsTheStateOnceMoreAndTheFilteredRewardsSkipEmptyDays) {
    Testing::TempFolder data;
    // Starts before the service is loaded, so that the line logged during the first notice is
    // captured.
    Testing::LogCapture log;
    DailyStart start(data.path(), StartMoment(2026, 12, 28, 8));
    start.daily.settings.SetString("daily.rewards.rewards.3", "12;5");
    start.daily.settings.SetString("daily.rewards.rewards.9", "4;4");
    // Day 9 has a reward but is not among the rewarding days, and the other listed days still hold
    // 0;0, which leaves day 3.
    EXPECT_EQ(start.service->FiltredRewardConfigs(), (std::vector<DailyRewardConfig>{{12, 5, 3}}));
    EXPECT_EQ(start.service->AllRewardConfigs().size(), 31u);
    // With nothing stored, the last login is taken as yesterday and the streak as 0, so the first
    // start shows the 27th and one day in a row.
    const std::string expected = "Daily Rewards Manager Log: (drm)\nToday: 28-12-2026\nIs enable: False\n"
                                 "Days in row wrapped: 1\nDays in row: 1\nHas claimed today: False\n"
                                 "Has reward today: False\nLast login: 27-12-2026\n";
    EXPECT_EQ(start.service->GetLog(), expected);
    auto logged = [&] {
        const auto infos = log.Texts(Engine::LogLevel::Info);
        // Counts by the opening words, so other Info lines do not disturb the number.
        return std::ranges::count_if(infos, [](const std::string& line) {
            return line.starts_with("Daily Rewards Manager Log: (drm)");
        });
    };
    EXPECT_EQ(logged(), 1);
    // A second notice of the same start counts no new day, and each notice logs once more.
    start.daily.module.OnModelDownloaded();
    EXPECT_EQ(start.service->daysInRow(), 1);
    // The second notice reads back the date that the first one stored, so the last login moves
    // from the 27th to the 28th while the streak stays at 1.
    EXPECT_EQ(start.service->lastLogTime(), DailyRewardsManager::Date(2026y / 12 / 28));
    // The second notice adds two lines, not one: 1 + 2 = 3.
    EXPECT_EQ(logged(), 3);
}

TEST(DailyRewardsManagerTest, CustomRewardsNeedExactlyTwoNumbersAndTheDebugSwitches) {
    Testing::TempFolder data;
    DailyStart start(data.path(), StartMoment(2026, 12, 28, 8));
    start.service->useCustomRewards = true;
    start.service->customReward = "7;2";
    // A custom reward belongs to no day, so its day is 0.
    EXPECT_EQ(start.service->todayRewardConfig(), (DailyRewardConfig{7, 2, 0}));
    // The custom rewards replace the filtered list with an entry for each of 31 days, listed or
    // not.
    EXPECT_EQ(start.service->FiltredRewardConfigs().size(), 31u);
    for (const char* text : {"7", "7;2;1", "7;x", ""}) {
        start.service->customReward = text;
        EXPECT_TRUE(start.service->CustomRewards().empty()) << text;
        // A malformed text gives an empty config. It does not fall back to the reward in the
        // settings, which would carry day 1.
        EXPECT_EQ(start.service->todayRewardConfig(), DailyRewardConfig{}) << text;
    }
    start.service->customReward = "7;2";
    // Switching debugging off overrides useCustomRewards, which is still set, so the config of day
    // 1 from the settings returns.
    start.service->debugEnable = false;
    EXPECT_EQ(start.service->todayRewardConfig(), (DailyRewardConfig{0, 0, 1}));
}

} // namespace
