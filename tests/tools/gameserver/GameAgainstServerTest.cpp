#include "core/connection/TimeUtils.h"
#include "core/connection/WebRequestManager.h"
#include "core/managers/Manager.h"
#include "engine/scenes/SceneManager.h"
#include "game/GameContent.h"
#include "game/ModelManager.h"
#include "game/scenes/MainScene.h"
#include "services/policy/PolicyPopupModule.h"
#include "services/translations/TranslationsManager.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/LocalGameServer.h"
#include "tests/support/TestRuntime.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

// The game's own clients against the real server: the game's main scene started on a loopback
// server downloads its settings and translations and reads the server time, and ranking requests
// made the way the game makes them are answered.
namespace {

using Common::Managers::Manager;

class GameAgainstServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::RuntimeConfig config;
        config.device.persistentDataPath = data.path();
        config.device.deviceUniqueIdentifier = "device-1";
        config.serverUrl = server.BaseUrl();
        game = std::make_unique<Testing::TestRuntime>(config);
        Game::RegisterGameContent();
        Engine::SceneManager::LoadScene(Game::MainSceneName);
    }
    bool Pump(const std::function<bool()>& done) { return Testing::PumpUntil(*game, done); }

    Testing::LocalGameServer server; // outlives the game
    Testing::TempFolder data;
    std::unique_ptr<Testing::TestRuntime> game;
};

TEST_F(GameAgainstServerTest, AFirstStartGetsItsSettingsTranslationsAndTheServerTime) {
    auto* model = Manager::Get<Gameplay::ModelManager>();
    auto* translations = Manager::Get<Common::Managers::TranslationsManager>();
    ASSERT_TRUE(Pump([&] { return model->modelDownloaded() && translations->translationsDownloaded(); }));
    // The server's settings switch the consent page on.
    ASSERT_TRUE(model->policyPopupSettings);
    EXPECT_TRUE(model->policyPopupSettings->GetEnabled());

    const double before = TimeUtils::Now(); // the first read asks the server
    ASSERT_TRUE(Pump([&] { return std::abs(TimeUtils::Now() - 1'800'000'000) < 60; })) << before;
}

TEST_F(GameAgainstServerTest, RankingRequestsMadeTheGamesWayAreAnswered) {
    auto* requests = Manager::Get<WebRequestManager>();
    const RequestParameters player = {
        {"platform", "android"}, {"gamename", Game::GameName}, {"playerId", "device-1"}};
    RequestParameters score = player;
    score.emplace_back("score", "29");
    int posted = 0;
    std::string standing;
    requests->Post("GlobalRanking", "AddScore", score, [&](const std::string&) { ++posted; }, {});
    ASSERT_TRUE(Pump([&] { return posted == 1; }));
    requests->Get("GlobalRanking", "GetScore", player, [&](const std::string& text) { standing = text; }, {});
    ASSERT_TRUE(Pump([&] { return !standing.empty(); }));
    auto parsed = nlohmann::json::parse(standing);
    EXPECT_EQ(parsed["score"], 29);
    EXPECT_EQ(parsed["isItMe"], true);
}

} // namespace
