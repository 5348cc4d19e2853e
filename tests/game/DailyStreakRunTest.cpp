#include "core/managers/Manager.h"
#include "economy/dailyrewards/DailyRewardsManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "tests/game/MatchTesting.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/LocalGameServer.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

#include <chrono>

// The game counts the daily streak at its starts: once the settings arrive from the game server,
// the daily-rewards service reads the last start from the data folder and logs its state.
namespace {

using Common::Managers::DailyRewardsManager;

TEST(DailyStreakRunTest, TwoStartsOnConsecutiveDaysMakeAStreakOfTwo) {
    Testing::LocalGameServer server;
    Testing::TempFolder data;
    Engine::RuntimeConfig config = MatchTesting::MainSceneMatch::RoomServerConfig("rooms.invalid:7420");
    config.serverUrl = server.BaseUrl();
    config.persistentPreferences = true;
    config.device.persistentDataPath = data.path();
    for (int day = 0; day < 2; ++day) {
        Testing::LogCapture log;
        MatchTesting::MainSceneMatch game(config);
        auto* daily = Common::Managers::Manager::Get<DailyRewardsManager>();
        ASSERT_NE(daily, nullptr);
        // The settings take a few frames more to arrive: the start is counted on the day set here.
        ASSERT_EQ(daily->daysInRow(), 0);
        game.test.clock().SetUtc(Engine::ManualClock::DefaultStart() + std::chrono::hours(24 * day + 9));
        ASSERT_TRUE(Testing::PumpUntil(game.test, [&] { return daily->daysInRow() > 0; }, 2000, 0.02));
        EXPECT_EQ(daily->daysInRow(), day + 1);
        EXPECT_EQ(Engine::PlayerPrefs::GetInt(DailyRewardsManager::KEY_LOG_SPAN), day + 1);
        bool logged = false;
        for (const std::string& line : log.Texts(Engine::LogLevel::Info)) {
            logged = logged || line.starts_with("Daily Rewards Manager Log: (drm)");
        }
        EXPECT_TRUE(logged);
    }
}

} // namespace
