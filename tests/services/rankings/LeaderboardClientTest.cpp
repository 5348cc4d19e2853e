/*
 * Exercises the leaderboard client along two routes. One test sends a score to a local game server
 * and reads it back from the downloaded ranking. The scripted scenes replace the HTTP client,
 * switch the server rankings on or off through the settings, and look at what reached the client
 * or the fallback platform. Downloaded answers are looked at only after the runtime has been
 * stepped, while fallback calls are checked at once. The last test needs no managers and fills a
 * single row by hand.
 */
#include "core/connection/ConnectionInfoManager.h"
#include "core/connection/WebRequestManager.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/Asset.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/rankings/RankingsModule.h"
#include "services/rankings/leaderboard/GooglePlayConstants.h"
#include "services/rankings/leaderboard/RankingDataInterpreter.h"
#include "services/rankings/leaderboard/RankingManager.h"
#include "services/rankings/leaderboard/RankingScoreElement.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/FakeHttpClient.h"
#include "tests/support/LocalGameServer.h"
#include "tests/support/ModuleModelManager.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The second leaderboard client against the real game server, and its fallback to a social
// platform while the server rankings are switched off.
namespace {

using Common::Managers::GooglePlayConstants;
using Common::Managers::ISocialPlatform;
using Common::Managers::RankingManager;
using Common::Managers::RankingModel;
using Common::Managers::RankingScoreElement;
using Common::Managers::RankingsModule;

// Describes the player with one pair (none for an empty key) and remembers the data it is shown.
class NickInterpreter : public Common::Managers::RankingDataInterpreter {
public:
    std::string key;
    std::string value;
    // One entry for each SetElement call, so a test sees both the data and how often it was shown.
    std::vector<std::map<std::string, std::string>> shown;

    std::optional<std::pair<std::string, std::string>> PrepareForSerialization() override {
        if (key.empty()) {
            return std::nullopt;
        }
        return std::pair{key, value};
    }
    void SetElement(RankingScoreElement&, const std::map<std::string, std::string>& playerData,
                    const RankingModel::ScoreData&) override {
        shown.push_back(playerData);
    }
};

// Records every call that reaches it, with the id it was given.
class RecordingPlatform : public ISocialPlatform {
public:
    // Entries keep the order of the calls and hold the method name, then the id, so one comparison
    // checks order, ids and the absence of extra entries.
    std::vector<std::string> calls;
    void Init() override { calls.push_back("Init"); }
    // The three score loads add no entry and drop their callback unanswered, so a comparison of
    // calls says nothing about them.
    void LoadPlayerScore(const std::string&, OnScoreLoaded) override {}
    void LoadBestFriendScore(const std::string&, OnScoreLoaded) override {}
    void LoadBestScore(const std::string&, OnScoreLoaded) override {}
    void SaveScore(const std::string& id, int64_t score) override {
        calls.push_back("SaveScore " + id + " " + std::to_string(score));
    }
    // The progress value is left out: 50 for "wins" is recorded as "ReportProgress CgkI_wins" once
    // the id has been translated.
    void ReportProgress(const std::string& id, double) override { calls.push_back("ReportProgress " + id); }
    void ShowRankings() override { calls.push_back("ShowRankings"); }
    void ShowRanking(const std::string& id) override { calls.push_back("ShowRanking " + id); }
    // The plus sign tells this overload from the plain one, which would otherwise leave the same
    // entry. Neither callback is run.
    void ShowRanking(const std::string& id, std::function<void(const RankingModel&)>, std::function<void()>) override {
        calls.push_back("ShowRanking+ " + id);
    }
    bool isLoggedIn() const override { return true; }
};

// Each interpreter gets a child object of its own. The returned pointer does not own the component
// and must not be used once the scene is gone.
NickInterpreter* AddInterpreter(Engine::GameObject* below, const std::string& key, const std::string& value) {
    auto* interpreter = Engine::GameObject::Create("Interpreter", below)->AddComponent<NickInterpreter>();
    interpreter->key = key;
    interpreter->value = value;
    return interpreter;
}

TEST(LeaderboardClientTest, ASavedScoreWithTheInterpretersDataComesBackInTheServersTopList) {
    Testing::LocalGameServer server;
    Engine::RuntimeConfig config;
    config.persistentPreferences = false;
    config.serverUrl = server.BaseUrl();
    config.device.deviceUniqueIdentifier = "device-7";
    Testing::TestRuntime test(config);
    RankingManager* rankings = nullptr;
    std::vector<NickInterpreter*> interpreters;
    CoreTesting::LoadManagers([&](Engine::GameObject* container) {
        CoreTesting::AddManager<Common::Managers::ConnectionInfoManager>(container)->gameName = "crystalarena";
        CoreTesting::AddManager<WebRequestManager>(container);
        rankings = CoreTesting::AddManager<RankingManager>(container);
        // A later pair of the same key replaces an earlier one; an interpreter without one adds none.
        interpreters = {AddInterpreter(rankings->gameObject(), "nick", "Ann"),
                        AddInterpreter(rankings->gameObject(), "", ""),
                        AddInterpreter(rankings->gameObject(), "nick", "Bea")};
    });

    // The score is cut to 32 bits.
    rankings->SaveScore("best", (int64_t{1} << 32) + 42);
    // 2^32 + 42 has 42 in its low 32 bits. No frame has been stepped since SaveScore, so this
    // entry is written by the save itself, and its position 0 is not a place the server gave.
    const auto last = RankingManager::GetLastScoreFromPrefs();
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(last->score, 42);
    EXPECT_EQ(last->position, 0);
    EXPECT_TRUE(last->isItMe);
    // Comparing parsed JSON makes the spacing of the stored text irrelevant. The double braces
    // build an object, because nlohmann reads a list of pairs that start with a string as keys
    // with values.
    EXPECT_EQ(nlohmann::json::parse(last->playerDataJson), (nlohmann::json{{"nick", "Bea"}}));

    // The save has no answer to wait for: the top list is asked for until it holds the score.
    std::optional<RankingModel> model;
    for (int attempt = 0; attempt < 20 && (!model || model->top().empty()); ++attempt) {
        // An answer from the last attempt has to go first: the wait below ends as soon as model
        // has a value, so an old empty ranking would end it at once.
        model.reset();
        rankings->ShowRanking("best", [&](const RankingModel& downloaded) { model = downloaded; },
                              [] { ADD_FAILURE() << "the ranking did not arrive"; });
        // The callback writes to model by reference, so its answer is awaited before the next ask.
        // A wait that fails ends the test here.
        ASSERT_TRUE(Testing::PumpUntil(test, [&] { return model.has_value(); }));
    }
    // The loop may also end after 20 empty answers. This check then stops the test before the
    // first row is read.
    ASSERT_EQ(model->top().size(), 1u);
    const RankingModel::ScoreData& row = model->top()[0];
    EXPECT_EQ(row.score, 42);
    EXPECT_EQ(row.position, 0);
    EXPECT_TRUE(row.isItMe);
    EXPECT_FALSE(model->neighbours().empty());

    // A row shows the data through every interpreter.
    auto* element = Engine::GameObject::Create("Row")->AddComponent<RankingScoreElement>();
    // The row lies outside the manager's object tree, yet its data still has to reach the
    // interpreters below the manager.
    element->SetElement(row);
    for (NickInterpreter* interpreter : interpreters) {
        // The braces make a vector of one map with one pair, so being shown the row twice would
        // fail too. The interpreter with the empty key gave no data but is shown the whole map
        // like the others.
        EXPECT_EQ(interpreter->shown, (std::vector<std::map<std::string, std::string>>{{{"nick", "Bea"}}}));
    }
}

// A runtime whose requests go to a scripted client and whose per-game data names two identifiers.
struct OfflineScene {
    // The scripted client is installed before the managers load, so requests they make while
    // loading already go to it.
    explicit OfflineScene(std::unique_ptr<ISocialPlatform> fallback = nullptr) : test(Config(data.path())) {
        auto client = std::make_unique<Testing::FakeHttpClient>();
        // Taken before the move, since the runtime owns the client afterwards. The pointer lets
        // tests change the handler and read the requests.
        http = client.get();
        test.runtime().SetHttpClient(std::move(client));
        CoreTesting::LoadManagers([&](Engine::GameObject* container) {
            CoreTesting::AddManager<Common::Managers::ConnectionInfoManager>(container)->gameName = "crystalarena";
            CoreTesting::AddManager<WebRequestManager>(container);
            model = CoreTesting::AddManager<Testing::ModuleModelManager<RankingsModule>>(container);
            rankings = CoreTesting::AddManager<RankingManager>(container);
            // Without an argument this moves in a null pointer; ShowRanking then still answers
            // through its error callback.
            rankings->fallbackSocial = std::move(fallback);
        });
        // SwitchServerRankings goes through this pointer, so it has to be set before a test first
        // uses the switch.
        model->rankingsSettings = model->FindModule<RankingsModule>();
    }
    // Static because it runs while the members are still being constructed. The file stream is a
    // temporary, so it is closed and its text written out before the folder is handed to the
    // runtime.
    static Engine::RuntimeConfig Config(const std::filesystem::path& folder) {
        // Each line of the table is a name, a comma and an id. In the raw string, \" and \n are
        // JSON escapes that become quotes and line breaks on parsing. The quotes and spaces around
        // CgkI_best are dropped when the id is read.
        std::ofstream(folder / "RuntimeFolioData.json") << R"({"crystalarena": {"strings": {"gpgs.resources":
            "best,\" CgkI_best \"\nwins,CgkI_wins\nbroken,a,b\n"}}})";
        Engine::RuntimeConfig config;
        config.persistentPreferences = false;
        config.dataDir = folder;
        return config;
    }
    // Writes exactly 1 or 0, as no other value than 1 enables the rankings. Tests call it in a
    // loaded scene, and the next ranking call follows the new value.
    void SwitchServerRankings(bool on) { model->rankingsSettings->settings()->SetInt("rankings.enabled", on ? 1 : 0); }

    // Must stay declared before test: members are built in this order, and the runtime's
    // configuration needs the folder. On destruction the runtime goes first and the folder after
    // it.
    Testing::TempFolder data;
    Testing::TestRuntime test;
    Testing::FakeHttpClient* http = nullptr;
    Testing::ModuleModelManager<RankingsModule>* model = nullptr;
    RankingManager* rankings = nullptr;
};

TEST(LeaderboardClientTest, WithTheServerRankingsOffEveryCallGoesToTheFallbackWithTheGameServicesId) {
    auto platform = std::make_unique<RecordingPlatform>();
    RecordingPlatform* fallback = platform.get();
    OfflineScene scene(std::move(platform));
    scene.SwitchServerRankings(false);
    // Loading may already have sent requests, so the later check compares with this count and not
    // with zero.
    const size_t requestsBefore = scene.http->requests().size();
    scene.rankings->SaveScore("best", 7);
    scene.rankings->ReportProgress("wins", 50);
    scene.rankings->ShowRankings();
    // The line for "broken" has three parts and gives no id. The call is not dropped: the platform
    // receives the not-found text as its id.
    scene.rankings->ShowRanking("broken");
    scene.rankings->ShowRanking("best", nullptr, nullptr);
    EXPECT_EQ(fallback->calls, (std::vector<std::string>{"SaveScore CgkI_best 7", "ReportProgress CgkI_wins", "ShowRankings",
                                                         "ShowRanking not-found-in-folio-runtime-settings",
                                                         "ShowRanking+ CgkI_best"}));
    // A save that goes to the fallback leaves no last score in the preferences, unlike the save to
    // the server in the first test.
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(RankingManager::LAST_SCORE_PREFS));
    // Gives a request that was only queued by the calls above the chance to go out before the
    // count is compared.
    scene.test.Frames(2);
    EXPECT_EQ(scene.http->requests().size(), requestsBefore);

    // With the server rankings on, only achievements go to the platform.
    scene.SwitchServerRankings(true);
    fallback->calls.clear();
    scene.rankings->ShowRankings();
    scene.rankings->ShowRanking("best");
    scene.rankings->ReportProgress("wins", 60);
    EXPECT_EQ(fallback->calls, std::vector<std::string>{"ReportProgress CgkI_wins"});
}

TEST(LeaderboardClientTest, TheDummyFallbackAnswersARankingWithTheErrorAndAServerFailureToo) {
    OfflineScene scene;
    scene.SwitchServerRankings(false);
    int errors = 0;
    scene.rankings->ShowRanking("best", [](const RankingModel&) { ADD_FAILURE(); }, [&] { ++errors; });
    // No frame is stepped before this check, so the fallback has to report the error within the
    // call itself.
    EXPECT_EQ(errors, 1);

    scene.SwitchServerRankings(true);
    Testing::LogCapture log;
    scene.http->SetHandler([](const Engine::HttpRequest& request) {
        return request.url.find("Ranking/getRanking") != std::string::npos ? Testing::FakeHttpClient::Reply("busy", 503)
                                                                             : Testing::FakeHttpClient::Reply("", 404);
    });
    scene.rankings->ShowRanking("best", [](const RankingModel&) { ADD_FAILURE(); }, [&] { ++errors; });
    scene.test.Frames(3);
    EXPECT_EQ(errors, 2);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Connection error: HTTP/1.1 503 Service Unavailable"));
    const Engine::HttpRequest* asked = nullptr;
    // Other requests may be in the list, so it is searched by path and the last match is kept. The
    // pointer refers to an entry of that list, so it is used before another request is made.
    for (const auto& request : scene.http->requests()) {
        if (request.url.find("Ranking/getRanking") != std::string::npos) {
            asked = &request;
        }
    }
    ASSERT_NE(asked, nullptr);
    // The server is asked by the plain name "best", not by the CgkI id, and a call without a range
    // asks for 0 to 100.
    EXPECT_NE(asked->url.find("rankingId=best&fromRank=0&toRank=100"), std::string::npos) << asked->url;

    // A reply that is no ranking is an error too.
    scene.http->SetHandler([](const Engine::HttpRequest&) { return Testing::FakeHttpClient::Reply("[1, 2]"); });
    scene.rankings->ShowRanking("best", [](const RankingModel&) { ADD_FAILURE(); }, [&] { ++errors; });
    scene.test.Frames(3);
    EXPECT_EQ(errors, 3);
}

TEST(LeaderboardClientTest, GameServicesIdsComeFromLinesOfTwoPartsAndTheServerKnowsNames) {
    OfflineScene scene;
    // The expected ids come from the table that OfflineScene writes, so the scene has to exist
    // before this call.
    auto constants = GooglePlayConstants::get();
    EXPECT_EQ(constants->GetIDFor("best", true), "CgkI_best");
    EXPECT_EQ(constants->GetIDFor("wins", true), "CgkI_wins");
    EXPECT_EQ(constants->GetIDFor("broken", true), GooglePlayConstants::notFound);
    EXPECT_EQ(constants->GetIDFor("absent", true), GooglePlayConstants::notFound);
    // With false the name comes back unchanged and is not looked up.
    EXPECT_EQ(constants->GetIDFor("best", false), "best");
}

TEST(LeaderboardClientTest, ARowShowsItsPlaceFromOneAndThePictureOfItsPlace) {
    Testing::TestRuntime test;
    auto* row = Engine::GameObject::Create("Row");
    auto* element = row->AddComponent<RankingScoreElement>();
    element->rankingPosition = Engine::GameObject::Create("Position", row)->AddComponent<Engine::Text>();
    element->rankingScore = Engine::GameObject::Create("Score", row)->AddComponent<Engine::Text>();
    element->rankingImage = Engine::GameObject::Create("Place", row)->AddComponent<Engine::Image>();
    // The order matters: the first two pictures belong to the first two places, and the last one
    // serves every other case below.
    for (const char* name : {"gold", "silver", "other"}) {
        element->rankingSprites.push_back(std::make_shared<Engine::Sprite>(name, nullptr));
    }
    struct Case {
        int position;
        const char* shown;
        int sprite;
    };
    // The text is the position plus one, so 0 gives "1" with gold and 50 gives "51" with other.
    // Position -1 means no place and gives a dash with the last picture.
    for (const Case& c : std::vector<Case>{{-1, "-", 2}, {0, "1", 0}, {1, "2", 1}, {50, "51", 2}}) {
        // The same row is filled again for each case, so text and picture left from the case
        // before must be replaced.
        element->SetElement({.position = c.position, .score = 12});
        EXPECT_EQ(element->rankingPosition->text, c.shown);
        EXPECT_EQ(element->rankingImage->sprite, element->rankingSprites[c.sprite]) << c.position;
        EXPECT_EQ(element->rankingScore->text, "12");
    }
}

} // namespace
