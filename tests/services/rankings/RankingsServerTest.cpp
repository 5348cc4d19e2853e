/*
 * Drives the rankings service through RankingsScene, first against a local game server and then
 * against a fake one with scripted replies, and ends with the sprite lookups and a configuration
 * error. A request test sends through a ranking, pumps the runtime until the callback delivers the
 * body, and compares the deserialized text. The tests of the service's own behaviour wait for its
 * state to change or for requests to show up in the fake server's record. The server is created
 * before the scene, because the scene needs its base URL and starts the services while it is being
 * constructed.
 */
#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/MatchEvents.h"
#include "core/events/values/EventPropagator.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/Asset.h"
#include "services/rankings/PlayerRankingInfo.h"
#include "services/rankings/RankingInfo.h"
#include "services/rankings/ScoringRequirement.h"
#include "tests/services/rankings/support/RankingsScene.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/LocalGameServer.h"
#include "utilities/json/JSONHelper.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The rankings' requests and the replies of the real game server, and the rankings service's
// handling of what the server answers.
namespace {

using Bus = UEM::UniversalEventsMagistral;
using Common::Utils::JSONHelper;
using Rankings::PlayerRankingInfo;
using Rankings::RankingInfo;
using RankingsTesting::RankingsScene;

// Waits for the reply of one request made with `ask`, which passes its success callback on.
std::string Reply(RankingsScene& scene, const std::function<void(Rankings::IRanking::OnSuccess)>& ask) {
    // The optional tells "no reply yet" from an empty body, so an empty reply also ends the wait.
    std::optional<std::string> reply;
    ask([&](const std::string& text) { reply = text; });
    EXPECT_TRUE(Testing::PumpUntil(scene.test, [&] { return reply.has_value(); }));
    // After a timeout the expectation above has already failed, and the empty string lets the test
    // run on.
    return reply.value_or("");
}

// Each call sends a new GetScoreAndRank request and pumps until it is answered, so the result is
// the server's present state and not a cached one.
PlayerRankingInfo Standing(RankingsScene& scene, Rankings::Ranking& ranking) {
    return JSONHelper::Deserialize<PlayerRankingInfo>(
        Reply(scene, [&](auto done) { ranking.GetScoreAndRank(std::move(done)); }));
}

TEST(RankingsServerTest, EveryRequestOfARankingAndTheServersReplies) {
    Testing::LocalGameServer server;
    RankingsScene scene({.serverUrl = server.BaseUrl()});
    Rankings::Ranking& global = scene.rankings->globalRanking;
    std::vector<std::pair<int32_t, bool>> raised;
    // Registered before the first AddScore so that no change is missed. The sender check ties the
    // event to this very ranking object.
    Bus::Instance().RegisterForEvent<Events::RankingScoreChangedEvent>(
        UEM::EventCallback::FromLambda([&](const UEM::EventContext& context) {
            auto changed = context.Translate<Events::RankingScoreChangedEvent>();
            EXPECT_EQ(context.Sender(), &global);
            raised.emplace_back(changed->scoreChange, changed->globalRanking);
        }),
        Bus::EventLifeTime::All, Bus::ListenerLifeTime::Scene);

    EXPECT_EQ(Reply(scene, [&](auto done) { global.AddScore(29, std::move(done)); }), "OK");
    // Adding zero is still sent, answered and announced: the list below expects {0, true} as its
    // second entry.
    EXPECT_EQ(Reply(scene, [&](auto done) { global.AddScore(0, std::move(done)); }), "OK");
    EXPECT_EQ(raised, (std::vector<std::pair<int32_t, bool>>{{29, true}, {0, true}}));

    PlayerRankingInfo mine = Standing(scene, global);
    // The server shows a player's public id, never the player id that speaks for the player.
    EXPECT_EQ(mine.playerId, server.PublicId("device-1"));
    // 29 and then 0 were added, which makes 29. Ranks count from 0, so the sole player stands at
    // rank 0.
    EXPECT_EQ(mine.score, 29);
    EXPECT_EQ(mine.rank, 0);
    EXPECT_EQ(mine.globalScore, 29);
    EXPECT_TRUE(mine.isItMe);

    // SaveScore replaces the score where AddScore adds to it: after 29, saving 12 must read back
    // as 12, not 41.
    EXPECT_EQ(Reply(scene, [&](auto done) { global.SaveScore(12, std::move(done)); }), "OK");
    auto rows = JSONHelper::Deserialize<std::vector<PlayerRankingInfo>>(
        Reply(scene, [&](auto done) { global.GetRankingRange(0, 10, std::move(done)); }));
    // An assertion, not an expectation, because rows[0] is read next and must exist.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].score, 12);

    auto info = JSONHelper::Deserialize<RankingInfo>(
        Reply(scene, [&](auto done) { scene.rankings->dailyRanking.GetRankingInfo(std::move(done)); }));
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. The rest of the id is left open.
    EXPECT_EQ(info.id.rfind("daily.", 0), 0u) << info.id;
    EXPECT_EQ(info.playerLimit, 50);
    EXPECT_EQ(info.scoringType, 0);
    EXPECT_GT(info.timeLeft, 0);
    // Stops the test here if the count differs, since tiers[3] is read below.
    ASSERT_EQ(info.tiers.size(), 5u);
    EXPECT_EQ(info.tiers[3].from, 3);
    EXPECT_EQ(info.tiers[3].to, 9);

    const std::string left = Reply(scene, [&](auto done) { global.GetTimeLeft(std::move(done)); });
    // The reply is a bare number as text. stoll throws on text without a number, so an empty reply
    // fails the test as well.
    EXPECT_GT(std::stoll(left), 0);
}

// Another player holds 1000 trophies and this one 250: the download gives this one's trophies to
// the shared count and its global tier (the lower half: tier 4) to the player card, and the
// description's scoring type switches on the first set of each ranking.
TEST(RankingsServerTest, TheDownloadDeliversTrophiesAndTierAndSwitchesOnTheNamedSets) {
    Testing::LocalGameServer server;
    {
        // The different device id makes the server see a second player. The block ends this scene
        // before the next one starts, while the score stays on the server, which outlives both.
        RankingsScene rival({.serverUrl = server.BaseUrl(), .deviceId = "rival"});
        Reply(rival, [&](auto done) { rival.rankings->globalRanking.AddScore(1000, std::move(done)); });
    }
    {
        // Uses the default device id, the same as the scene under test below, so that scene finds
        // these 250 trophies as its own.
        RankingsScene before({.serverUrl = server.BaseUrl()});
        Reply(before, [&](auto done) { before.rankings->globalRanking.AddScore(250, std::move(done)); });
    }
    auto started = std::make_shared<EventPropagator>("MatchStarted");
    auto onStart = std::make_shared<Rankings::ScoringRequirement>("started");
    onStart->listenedEvent = started;
    onStart->defaultScoreValue = 6;
    // The requirement must be in place before the services start, hence the configure hook. Of the
    // two sets only index 0 gets a requirement, so a daily score of 6 shows that this set was
    // switched on.
    RankingsScene scene({.serverUrl = server.BaseUrl(), .configure = [&](Rankings::RankingsManager& rankings) {
                             rankings.dailyScoringRequirements.resize(2);
                             rankings.dailyScoringRequirements[0].requirements = {onStart};
                         }});
    // The two descriptions and the standing come from separate requests, so the wait covers all
    // three before anything is compared.
    ASSERT_TRUE(Testing::PumpUntil(scene.test, [&] {
        return scene.rankings->DailyRankingInfo() && scene.rankings->GlobalRankingInfo() &&
               scene.standing->Standing().Trophies == 250;
    }));
    // The standing arrives whole: the score as the trophies with the tier of the same reply.
    EXPECT_EQ(scene.standing->Standing().GlobalTier, 4);
    // The same standing must also have reached the player card and the stored preference, not just
    // the standing manager.
    EXPECT_EQ(scene.players->LocalPlayerInfo.Trophies(), 250);
    EXPECT_EQ(scene.players->LocalPlayerInfo.GlobalTier(), 4);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(PlayerStandingManager::TrophiesKey), 250);

    started->RaiseEvent();
    // Raising the event does not wait for the score to reach the server, so the standing is asked
    // for again until it reads 6. Each check pumps the runtime itself while it waits for its
    // reply.
    EXPECT_TRUE(Testing::PumpUntil(scene.test, [&] { return Standing(scene, scene.rankings->dailyRanking).score == 6; }));
}

// Scripted replies: what the service does with empty, broken and zero replies, and the platform
// it names on the iPhone.
class RankingsRepliesTest : public ::testing::Test {
protected:
    // Scoring type 0 selects the first daily set, and the player limit of 20 is the value a later
    // test looks for to see that this description was kept.
    static constexpr const char* Description = R"({"id": "daily.1", "playerLimit": 20, "scoringType": 0})";

    // Every request is answered; the tests script the replies they look at.
    RankingsRepliesTest() {
        for (const char* controller : {"DailyRanking", "GlobalRanking"}) {
            for (const char* method : {"GetRankingInfo", "GetScore"}) {
                server.SetReply(std::string(controller) + "/" + method, {200, "{}"});
            }
            server.SetReply(std::string(controller) + "/AddScore", {200, "OK"});
        }
    }

    // Kept apart from the constructor because building the scene starts the services: a test has
    // to script its replies and open its log capture before calling this.
    void Start(const std::string& platform = "LinuxPlayer") {
        started->listenedEvent = signal;
        // The key also names the stored counter, which the tests reach as
        // "scoring.requirement.started".
        started->scoringKey = "started";
        started->defaultScoreValue = 1;
        scene = std::make_unique<RankingsScene>(RankingsScene::Options{
            .serverUrl = server.BaseUrl(), .platform = platform, .configure = [&](Rankings::RankingsManager& rankings) {
                rankings.dailyScoringRequirements.resize(1);
                rankings.dailyScoringRequirements[0].requirements = {started};
            }});
    }
    // Pumps until the server has received `count` requests for the path.
    void AwaitRequests(const std::string& path, size_t count) {
        // The count is the total since the server was created, not the number of new requests, so
        // a second download is awaited with 2.
        EXPECT_TRUE(Testing::PumpUntil(scene->test, [&] { return server.RequestsTo(path).size() >= count; }));
        // A request received by the server is not yet a reply handled by the service. The extra
        // frames give the reply time to be processed.
        scene->test.Frames(3);
    }
    size_t Scores() const { return server.RequestsTo("/DailyRanking/AddScore").size(); }

    Testing::FakeGameServer server;
    std::shared_ptr<EventPropagator> signal = std::make_shared<EventPropagator>("Signal");
    std::shared_ptr<Rankings::ScoringRequirement> started = std::make_shared<Rankings::ScoringRequirement>("started");
    std::unique_ptr<RankingsScene> scene;
};

TEST_F(RankingsRepliesTest, AnEmptyOrBrokenDescriptionKeepsThePreviousOneAndSwitchesTheSetsOff) {
    // One reply for each of three downloads: a good description, an empty body, and a JSON object
    // whose tiers are a number instead of a list.
    server.QueueReplies("/DailyRanking/GetRankingInfo", {{200, Description}, {200, ""}, {200, "{\"tiers\": 5}"}});
    Testing::LogCapture log;
    Start();
    AwaitRequests("/DailyRanking/GetRankingInfo", 1);
    ASSERT_TRUE(scene->rankings->DailyRankingInfo());
    // Shows that the set is on after the good description, and sets the count of one that the last
    // check compares with.
    signal->RaiseEvent();
    AwaitRequests("/DailyRanking/AddScore", 1);

    scene->rankings->DownloadRankings();
    AwaitRequests("/DailyRanking/GetRankingInfo", 2);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no ranking info received"));
    scene->rankings->DownloadRankings();
    AwaitRequests("/DailyRanking/GetRankingInfo", 3);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "error deserializing ranking"));
    // The limit still comes from the first reply, so neither of the two bad ones overwrote it.
    EXPECT_EQ(scene->rankings->DailyRankingInfo()->playerLimit, 20);
    signal->RaiseEvent();
    // There is no request to wait for when nothing should be sent, so a fixed number of frames
    // passes. The count then still holds just the score from before the bad replies.
    scene->test.Frames(5);
    EXPECT_EQ(Scores(), 1u);
}

TEST_F(RankingsRepliesTest, ADailyScoreOfZeroResetsTheDailyCountersAndAnyOtherLeavesThem) {
    server.QueueReplies("/DailyRanking/GetScore", {{200, R"({"score": 5})"}, {200, R"({"score": 0})"}});
    Start();
    // The counter gets a value other than zero so that a reset can be seen: the reply with score 5
    // must leave it at 4, and the one with score 0 must bring it to 0.
    Engine::PlayerPrefs::SetInt("scoring.requirement.started", 4);
    AwaitRequests("/DailyRanking/GetScore", 1);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("scoring.requirement.started"), 4);
    scene->rankings->DownloadRankings();
    AwaitRequests("/DailyRanking/GetScore", 2);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("scoring.requirement.started"), 0);
}

TEST_F(RankingsRepliesTest, EveryRequestNamesTheIPhonePlatformOnTheIPhone) {
    // A description with scoring type 0 switches the set on, so the signal posts a score and the
    // loop below meets a POST as well as the downloads.
    server.SetReply("/DailyRanking/GetRankingInfo", {200, Description});
    Start("IPhonePlayer");
    AwaitRequests("/DailyRanking/GetScore", 1);
    signal->RaiseEvent();
    AwaitRequests("/DailyRanking/AddScore", 1);
    for (const auto& request : server.Requests()) {
        // A POST carries its fields in the form, other requests in the query. The order counts
        // too: platform first, then gamename.
        const auto& fields = request.method == "POST" ? request.form : request.query;
        ASSERT_FALSE(fields.empty()) << request.path;
        EXPECT_EQ(fields[0], (std::pair<std::string, std::string>{"platform", "ios"})) << request.path;
        EXPECT_EQ(fields[1], (std::pair<std::string, std::string>{"gamename", "crystalarena"})) << request.path;
    }
    auto posted = server.RequestsTo("/DailyRanking/AddScore");
    ASSERT_EQ(posted.size(), 1u);
    // The complete form in its order. The score of 1 is the requirement's default value from
    // Start, and the player id is the scene's default device id.
    EXPECT_EQ(posted[0].form, (Testing::RecordedRequest::Pairs{
                                  {"platform", "ios"}, {"gamename", "crystalarena"}, {"playerId", "device-1"}, {"score", "1"}}));
}

} // namespace

namespace {

TEST(RankingsPicturesTest, LeaguesAndMedalsByNumber) {
    auto gold = std::make_shared<Engine::Sprite>("gold", nullptr);
    auto bronzeLeague = std::make_shared<Engine::Sprite>("bronze", nullptr);
    Testing::FakeGameServer server;
    RankingsScene scene({.serverUrl = server.BaseUrl(), .configure = [&](Rankings::RankingsManager& rankings) {
                             rankings.leagues = {{3, bronzeLeague}};
                             rankings.rankSprites = {{0, gold}};
                         }});
    // The lookup goes by the listed number, not by position: the single league is found under 3,
    // while 0 gives null although the list has a first entry.
    EXPECT_EQ(scene.rankings->GetLeagueSprite(3), bronzeLeague);
    EXPECT_EQ(scene.rankings->GetLeagueSprite(0), nullptr);
    EXPECT_EQ(scene.rankings->GetRankSprite(0), gold);
    EXPECT_EQ(scene.rankings->GetRankSprite(1), nullptr);

}

// Configuration faults of the scene stop the start of the services with an error.
TEST(RankingsPicturesTest, ATierNumberListedTwiceIsAConfigurationError) {
    Testing::FakeGameServer server;
    // Has to exist before the scene, because the error is logged while the scene is being
    // constructed.
    Testing::LogCapture log;
    RankingsScene scene({.serverUrl = server.BaseUrl(), .configure = [&](Rankings::RankingsManager& rankings) {
                             // Null sprites are enough here, as the check concerns the numbers
                             // alone.
                             rankings.leagues = {{1, nullptr}, {1, nullptr}};
                         }});
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "RankingsManager: leagues lists the number 1 twice"));
}

} // namespace
