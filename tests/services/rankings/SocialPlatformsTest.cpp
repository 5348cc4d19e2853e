/*
 * Checks which social platform the manager picks, how the settings fill the list of allowed
 * rankings, and how the game services platform signs in, keeps scores and opens screens. The
 * platform is called directly, and its effects are read from the log, from the callbacks and from
 * the static records of DeviceGameServices.
 */
#include "core/connection/ConnectionInfoManager.h"
#include "services/rankings/RankingsModule.h"
#include "services/rankings/leaderboard/DeviceGameServices.h"
#include "services/rankings/leaderboard/DummySocialPlatform.h"
#include "services/rankings/leaderboard/GameCenterSocialPlatform.h"
#include "services/rankings/leaderboard/RankingManager.h"
#include "services/rankings/leaderboard/SocialPlatformManager.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/support/SettingsModuleTesting.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

// The choice of the social platform, and the platform of the phone's game services through our
// stand-in for them.
namespace {

using Common::Managers::DeviceGameServices;
using Common::Managers::DummySocialPlatform;
using Common::Managers::GameCenterSocialPlatform;
using Common::Managers::RankingManager;
using Common::Managers::SocialPlatformManager;

TEST(SocialPlatformsTest, TheRankingManagerIsThePlatformWhenRegisteredElseTheDummy) {
    {
        // The block ends the first runtime and its managers before the second runtime starts
        // without a RankingManager.
        Testing::TestRuntime test;
        RankingManager* rankings = nullptr;
        SocialPlatformManager* social = nullptr;
        CoreTesting::LoadManagers([&](Engine::GameObject* container) {
            rankings = CoreTesting::AddManager<RankingManager>(container);
            social = CoreTesting::AddManager<SocialPlatformManager>(container);
        });
        EXPECT_EQ(social->social(), rankings);
    }
    Testing::TestRuntime test;
    SocialPlatformManager* social = nullptr;
    CoreTesting::LoadManagers(
        [&](Engine::GameObject* container) { social = CoreTesting::AddManager<SocialPlatformManager>(container); });
    ASSERT_NE(dynamic_cast<DummySocialPlatform*>(social->social()), nullptr);
    EXPECT_FALSE(social->social()->isLoggedIn());
    // The dummy does not count as logged in at once. It gets there while the runtime runs on.
    test.Run(2.1);
    EXPECT_TRUE(social->social()->isLoggedIn());
}

TEST(SocialPlatformsTest, TheAllowedRankingsOfTheSettingsReplaceTheListOnlyWhenTheyNameAny) {
    Testing::TestRuntime test;
    RankingManager* rankings = nullptr;
    CoreTesting::LoadManagers(
        [&](Engine::GameObject* container) { rankings = CoreTesting::AddManager<RankingManager>(container); });
    Testing::ModuleHarness<Common::Managers::RankingsModule> settings;
    rankings->allowedRankings = {"old"};
    // Nothing is set yet, so the download must leave the list from the scene untouched.
    settings.module.OnModelDownloaded();
    EXPECT_EQ(rankings->allowedRankings, std::vector<std::string>{"old"});
    // Both the semicolon and the space separate names, so this text gives three rankings and not
    // two.
    settings.settings.SetString("ranking.allowed.rankings", "best;daily wins");
    settings.settings.SetString("ranking.top.scores.best", "25");
    settings.module.OnModelDownloaded();
    EXPECT_EQ(rankings->allowedRankings, (std::vector<std::string>{"best", "daily", "wins"}));
    EXPECT_EQ(settings.module.TopScores("best"), 25);
    // No top score setting exists for this ranking, so the fallback of 100 applies.
    EXPECT_EQ(settings.module.TopScores("daily"), 100);
}

TEST(SocialPlatformsTest, TheGameServicesPlatformSignsInSavesLoadsAndOpensTheSystemScreens) {
    Testing::TestRuntime test;
    Testing::LogCapture log;
    GameCenterSocialPlatform platform;
    std::vector<int64_t> loaded;
    auto keep = [&](const DeviceGameServices::Score& score) { loaded.push_back(score.value); };
    // Before signing in, nothing is kept.
    platform.SaveScore("best", 5);
    // Saving without a sign-in is reported as a failed result in the log and not as an exception.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Score 5 finished saving. Result: False"));
    EXPECT_FALSE(platform.isLoggedIn());

    platform.Init();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Finished authenticating Social User with result: True"));
    EXPECT_TRUE(platform.isLoggedIn());
    platform.LoadPlayerScore("best", keep);
    // Signed in but with no score kept: the callback is not called at all, rather than called with
    // a zero.
    EXPECT_TRUE(loaded.empty());
    platform.SaveScore("best", 30);
    // The lower score is accepted and logged as saved, yet the best one stays, so the loads below
    // give 30 and not 12.
    platform.SaveScore("best", 12);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Score 12 finished saving. Result: True"));
    platform.LoadPlayerScore("best", keep);
    platform.LoadBestFriendScore("best", keep);
    platform.LoadBestScore("best", keep);
    // One 30 for each of the player, best friend and best score loads. The callbacks have run by
    // the time the calls return.
    EXPECT_EQ(loaded, (std::vector<int64_t>{30, 30, 30}));

    platform.ReportProgress("wins", 100);
    EXPECT_EQ(DeviceGameServices::Progress().at("wins"), 100);
    platform.ShowRanking("best");
    platform.ShowRanking("daily", nullptr, nullptr);
    platform.ShowAchievements();
    // Both forms of ShowRanking open the same leaderboard screen, whichever ranking is named.
    EXPECT_EQ(DeviceGameServices::ScreensShown(), (std::vector<std::string>{"leaderboard", "leaderboard", "achievements"}));
}

} // namespace
