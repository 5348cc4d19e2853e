#include "core/connection/WebRequestManager.h"
#include "core/managers/Manager.h"
#include "engine/scenes/SceneManager.h"
#include "game/GameContent.h"
#include "game/scenes/MainScene.h"
#include "services/rankings/RankingsManager.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

#include <string>

// The game's main scene with no game server listening on its loopback port, and a screen that
// asks for the rankings before every frame of a minute: the refused requests stay a handful (one
// chain of five attempts per download, then ever longer pauses), not thousands.
namespace {

TEST(UnreachableServerTest, AMinuteOfRankingAsksAgainstARefusingPortSendsAFewChainsOnly) {
    Testing::TempFolder data;
    Engine::RuntimeConfig config;
    config.device.persistentDataPath = data.path();
    config.serverUrl = "http://127.0.0.1:1/"; // nothing listens on port 1
    Testing::LogCapture log;
    Testing::TestRuntime run(config);
    Game::RegisterGameContent();
    ASSERT_TRUE(Engine::SceneManager::LoadScene(Game::MainSceneName));
    auto* rankings = Common::Managers::Manager::Get<Rankings::RankingsManager>();
    ASSERT_TRUE(rankings);
    constexpr double frameSeconds = 0.05;
    for (int frame = 0; frame < 1200; ++frame) {
        rankings->DownloadRankings();
        // The refusals come from the HTTP client's own thread.
        run.runtime().pacer().WaitForInFlightIo();
        run.Frame(frameSeconds);
    }
    size_t refused = 0;
    for (const std::string& text : log.Texts(Engine::LogLevel::Error)) {
        refused += text.starts_with("get request url: http://127.0.0.1:1/") &&
                   text.find("Ranking/Get") != std::string::npos;
    }
    // Four downloads, each at most 6 chains of 5 attempts in 60 s (pauses of 1, 2, 4, 8 and 16 s).
    EXPECT_GT(refused, 0u);
    EXPECT_LE(refused, 4u * 6 * WebRequestManager::defaultTries);
}

} // namespace
