#include "app/AppOptions.h"
#include "app/AppRunner.h"
#include "core/managers/Manager.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scenes/SceneManager.h"
#include "game/GameContent.h"
#include "game/ModelManager.h"
#include "game/scenes/MainScene.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/LocalGameServer.h"
#include "tests/support/TestRuntime.h"

#include <atomic>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>

// The game's settings across runs: the built-in values when no server answers, and a downloaded
// copy that the next run starts from.
namespace {

constexpr const char* TunedKey = "rateusreminder.games.won"; // declared INT, default 2

class SettingsRunTest : public ::testing::Test {
protected:
    // One run of the game's main scene on the shared data folder, against `serverUrl`.
    std::unique_ptr<Testing::TestRuntime> Start(const std::string& serverUrl) {
        Engine::RuntimeConfig config;
        config.device.persistentDataPath = data.path();
        config.serverUrl = serverUrl;
        auto run = std::make_unique<Testing::TestRuntime>(config);
        Game::RegisterGameContent();
        Engine::SceneManager::LoadScene(Game::MainSceneName);
        return run;
    }
    static Gameplay::ModelManager& Model() {
        return *Common::Managers::Manager::Get<Gameplay::ModelManager>();
    }
    static int Tuned() { return Model().safeModel()->settings().GetInt(TunedKey); }

    // A loopback address on which nothing listens.
    static std::string ClosedAddress() {
        Testing::FakeGameServer gone;
        return gone.BaseUrl();
    }

    Testing::TempFolder data;
};

TEST_F(SettingsRunTest, WithNoServerTheGameStartsFromTheBuiltInSettingsAndGoesOn) {
    auto run = Start(ClosedAddress());
    EXPECT_EQ(Tuned(), 2);
    run->Run(40.0); // past the 30-s settings wait
    EXPECT_FALSE(Model().modelDownloaded());
    EXPECT_EQ(Tuned(), 2);
    EXPECT_NE(Model().safeModel(), nullptr);
}

TEST_F(SettingsRunTest, DownloadedSettingsAreSavedAndTheNextRunStartsFromThem) {
    {
        Testing::FakeGameServer server;
        server.SetReply("/game/getSettingsURL", {200, server.Url("files/settings.json")});
        server.SetReply("/files/settings.json",
                        {200, R"({"rateusreminder.games.won": 7})", "application/json"});
        auto run = Start(server.BaseUrl());
        // A real loopback request is in flight: PumpUntil waits for it between frames.
        ASSERT_TRUE(Testing::PumpUntil(*run, [] { return Model().modelDownloaded(); }));
        EXPECT_EQ(Tuned(), 7);
        auto forms = server.RequestsTo("/game/getSettingsURL");
        ASSERT_EQ(forms.size(), 1u);
        EXPECT_EQ(forms[0].form.at(2), (std::pair<std::string, std::string>{"gamename", Game::GameName}));
    }
    {
        Engine::PreferenceStore saved(data.path() / "preferences.sqlite");
        EXPECT_EQ(saved.GetInt(std::string("int.prefix.") + TunedKey), 7);
    }
    auto next = Start(ClosedAddress());
    EXPECT_EQ(Tuned(), 7);
    EXPECT_FALSE(Model().modelDownloaded());
}

} // namespace

namespace {

// One fresh --fast start of the game, 40 s of game time against `serverUrl`, on its own data
// folder; answers the store it saved.
std::unique_ptr<Engine::PreferenceStore> FreshFastStart(const std::string& serverUrl, const Testing::TempFolder& data) {
    App::AppOptions options;
    EXPECT_FALSE(App::AppOptions::Parse(
        {"--headless", "--fast", "--seconds", "40", "--server-url", serverUrl, "--data-dir", data.path().string()},
        options));
    std::atomic<bool> stop{false};
    EXPECT_EQ(App::Run(options, stop), 0);
    return std::make_unique<Engine::PreferenceStore>(data.path() / "preferences.sqlite");
}

// A --fast run lets the server's replies arrive before game time moves on, so a fresh start gets
// its settings long before the 30-s wait gives up and falls back to the consent page (which these
// settings switch off): from the real game server, and even from a server 100 ms away, for which
// frames that did not wait would run some twenty game seconds for each reply.
TEST(FastSettingsRunTest, AFreshFastStartGetsTheServersSettingsBeforeTheConsentDeadline) {
    const std::string settings = R"({"rateusreminder.games.won": 7, "policy.check.enabled": false})";
    {
        Testing::TempFolder folder;
        const std::filesystem::path file = folder.path() / "settings.json";
        std::ofstream(file) << R"({"settings": )" << settings << R"(, "translations": {}, "policy": {"url": "", "page": ""}})";
        Testing::LocalGameServer server({.settingsFile = file});
        Testing::TempFolder data;
        auto saved = FreshFastStart(server.BaseUrl(), data);
        EXPECT_EQ(saved->GetInt(std::string("int.prefix.") + TunedKey), 7) << "the real game server";
        EXPECT_NE(saved->GetInt("starting.policy.shown"), 1) << "the real game server"; // the page never came
    }
    Testing::FakeGameServer server;
    server.SetReplyDelay(std::chrono::milliseconds(100));
    server.SetReply("/game/getSettingsURL", {200, server.Url("files/settings.json")});
    server.SetReply("/files/settings.json", {200, settings, "application/json"});
    Testing::TempFolder data;
    auto saved = FreshFastStart(server.BaseUrl(), data);
    EXPECT_EQ(server.RequestsTo("/files/settings.json").size(), 1u);
    EXPECT_EQ(saved->GetInt(std::string("int.prefix.") + TunedKey), 7) << "a server 100 ms away";
    EXPECT_NE(saved->GetInt("starting.policy.shown"), 1) << "a server 100 ms away";
}

} // namespace
