/*
 * Sends score, range and standing requests to a local server whose clock the tests move by hand,
 * and compares the replies. The fixture's helpers wrap the requests and turn the public ids in the
 * replies back into player names, which works for the names recorded in added_. Moving the clock
 * past a period's end makes results appear as inbox messages, while a ranking either starts again
 * from zero or keeps its scores. The tests without the fixture build the store and rankings
 * directly, or start a second server on the same data file, to look at memory use, restarts and
 * deletion of old scores.
 */
#include "tests/support/LocalGameServer.h"
#include "tests/support/TempFolder.h"
#include "tests/tools/gameserver/support/ServerClient.h"
#include "tools/gameserver/Database.h"
#include "tools/gameserver/GameServer.h"
#include "tools/gameserver/Inbox.h"
#include "tools/gameserver/Leaderboard.h"
#include "tools/gameserver/Rankings.h"
#include "tools/gameserver/Schema.h"
#include "tools/gameserver/ServerSettings.h"
#include "tools/gameserver/Store.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

// The ranking controllers of the default settings file, asked over HTTP as the game asks them.
namespace {

using GameServerTesting::Pairs;
using GameServerTesting::Player;
using GameServerTesting::With;
using nlohmann::json;

// GoogleTest builds a new fixture for each test, so scores, inboxes and clock changes do not carry
// over from one test to the next.
class RankingsTest : public ::testing::Test {
protected:
    // Records the name before sending, so that NameOf can find it later. Adding the same player
    // twice leaves a duplicate in added_, which is harmless because NameOf stops at the first
    // match. A failed ASSERT here leaves this helper but not the test that called it.
    void Add(const std::string& ranking, const std::string& player, int score) {
        added_.push_back(player);
        auto answer = client.Post("/" + ranking + "/AddScore", With(Player(player), {{"score", std::to_string(score)}}));
        ASSERT_EQ(answer.status, 200) << answer.body;
        EXPECT_EQ(answer.body, "OK");
    }
    // Unlike Add, this does not record the name: a player known only through Save would come out
    // of Ids as "unknown".
    void Save(const std::string& ranking, const std::string& player, int score) {
        auto answer = client.Post("/" + ranking + "/SaveScore", With(Player(player), {{"score", std::to_string(score)}}));
        ASSERT_EQ(answer.status, 200) << answer.body;
    }
    // Asks as the player "me", which decides the isItMe flag of the rows. The status is checked
    // with EXPECT because ASSERT can be used only in functions that return void.
    json Range(const std::string& ranking, const std::string& me, int from, int to) {
        auto answer = client.Get("/" + ranking + "/GetRanking",
                                 With(Player(me), {{"fromRank", std::to_string(from)}, {"toRank", std::to_string(to)}}));
        EXPECT_EQ(answer.status, 200) << answer.body;
        return answer.Json();
    }
    json Standing(const std::string& ranking, const std::string& player) {
        auto answer = client.Get("/" + ranking + "/GetScore", Player(player));
        EXPECT_EQ(answer.status, 200) << answer.body;
        return answer.Json();
    }
    // The rows' ids, as the names of the players they show: a ranking shows public ids only.
    std::vector<std::string> Ids(const json& rows) const {
        std::vector<std::string> ids;
        for (const json& row : rows) {
            ids.push_back(NameOf(row["playerId"]));
        }
        return ids;
    }
    // A public id is not decoded; the server is asked for the public id of one recorded name after
    // another until one matches. The fallback text keeps the id, so a failed comparison shows
    // which row was not recognised.
    std::string NameOf(const std::string& publicId) const {
        for (const std::string& name : added_) {
            if (server.PublicId(name) == publicId) {
                return name;
            }
        }
        return "unknown " + publicId;
    }
    // Names that NameOf can recognise. A test that posts scores without Add has to fill this
    // itself before it calls Ids.
    std::vector<std::string> added_;
    json Inbox(const std::string& player) {
        auto answer = client.Get("/Inbox/ReceiveMessages", Player(player));
        EXPECT_EQ(answer.status, 200) << answer.body;
        return answer.Json();
    }

    // Must be declared before the client: members are built in this order and destroyed in
    // reverse, so the server exists for as long as the client refers to it.
    Testing::LocalGameServer server;
    GameServerTesting::ServerClient client{server};
};

TEST_F(RankingsTest, TrophiesAccumulateGoDownAndNeverBelowZero) {
    Add("GlobalRanking", "a", 29);
    Add("GlobalRanking", "a", 31);
    Add("GlobalRanking", "a", -20);
    // 29 + 31 - 20 = 40. The next step would give -60 and must stop at 0.
    EXPECT_EQ(Standing("GlobalRanking", "a")["score"], 40);
    Add("GlobalRanking", "a", -100);
    EXPECT_EQ(Standing("GlobalRanking", "a")["score"], 0);
    // The largest 32-bit signed value: adding 5 must leave it as it is instead of wrapping round
    // to a negative score.
    Add("GlobalRanking", "b", 2147483647);
    Add("GlobalRanking", "b", 5);
    EXPECT_EQ(Standing("GlobalRanking", "b")["score"], 2147483647);
    // SaveScore replaces the score instead of adding to it.
    Save("GlobalRanking", "b", 12);
    EXPECT_EQ(Standing("GlobalRanking", "b")["score"], 12);
}

TEST_F(RankingsTest, RowsComeInRankOrderAndEqualScoresInTheOrderTheyWereReached) {
    Add("DailyRanking", "first-to-ten", 10);
    Add("DailyRanking", "top", 50);
    Add("DailyRanking", "second-to-ten", 4);
    // 4 + 6 reaches ten after first-to-ten did, so this player stands behind it although the
    // scores are equal.
    Add("DailyRanking", "second-to-ten", 6);
    Add("DailyRanking", "low", 1);
    // An AddScore of 0 keeps the place reached first.
    Add("DailyRanking", "first-to-ten", 0);

    json rows = Range("DailyRanking", "second-to-ten", 0, 50);
    EXPECT_EQ(Ids(rows), (std::vector<std::string>{"top", "first-to-ten", "second-to-ten", "low"}));
    for (int rank = 0; rank < 4; ++rank) {
        EXPECT_EQ(rows[rank]["rank"], rank);
        EXPECT_EQ(rows[rank]["tierNumber"], rank < 3 ? rank : 3); // ranks 0, 1, 2 alone, then 3 to 9
        EXPECT_EQ(rows[rank]["isItMe"], rank == 2);
    }
    // toRank is not included: "fromRank 0, toRank playerLimit" gives playerLimit rows.
    EXPECT_EQ(Ids(Range("DailyRanking", "x", 1, 3)), (std::vector<std::string>{"first-to-ten", "second-to-ten"}));
    // Four players hold ranks 0 to 3, so a range from rank 4 is empty. A range whose end lies
    // before its start is also empty rather than an error.
    EXPECT_TRUE(Range("DailyRanking", "x", 4, 10).empty());
    EXPECT_TRUE(Range("DailyRanking", "x", 3, 1).empty());
}

TEST_F(RankingsTest, ARangeReadReturnsAtMostOneHundredRows) {
    for (int i = 0; i < 120; ++i) {
        Add("DailyRanking", "p" + std::to_string(i), i);
    }
    // The players score 0 to 119, so p119 leads. The range asked for is far larger than the
    // ranking, and the reply must still stop after the row of rank 99.
    json rows = Range("DailyRanking", "p0", 0, 1000000);
    ASSERT_EQ(rows.size(), 100u);
    EXPECT_EQ(Ids(rows)[0], "p119");
    EXPECT_EQ(rows[99]["rank"], 99);
}

TEST_F(RankingsTest, StandingsCarryTheTrophiesAndGlobalTierInEveryRanking) {
    for (int i = 0; i < 10; ++i) {
        Add("GlobalRanking", "g" + std::to_string(i), 100 - i);
    }
    // A daily score of its own lets the test tell the two rankings apart: g9 leads the daily
    // ranking with 7 and is last in the global one with 100 - 9 = 91.
    Add("DailyRanking", "g9", 7);
    // g9 is last of ten in the global ranking: 90 %, the league from 50 to 100 %.
    json own = Standing("DailyRanking", "g9");
    // The public id is swapped for the name so that the whole object can be compared with a fixed
    // text.
    own["playerId"] = NameOf(own["playerId"]);
    EXPECT_EQ(own, json::parse(R"({"playerId":"g9","score":7,"rank":0,"tierNumber":0,"globalTierNumber":4,
                                   "globalScore":91,"isItMe":true})"));
    // The same row read by another player: the global score is still that of the row's player,
    // while isItMe follows the one who asks.
    json row = Range("DailyRanking", "someone-else", 0, 1)[0];
    EXPECT_EQ(row["globalScore"], 91);
    EXPECT_EQ(row["isItMe"], false);
    // The global leader: 0 % is the top league.
    EXPECT_EQ(Standing("GlobalRanking", "g0")["globalTierNumber"], 0);
}

TEST_F(RankingsTest, APlayerWithoutAScoreStandsAfterEveryRankedPlayer) {
    Add("GlobalRanking", "a", 5);
    // A score of 0 that was added still counts as ranked, so two players are ranked and the
    // newcomer's rank is 2, one past the last of them.
    Add("GlobalRanking", "b", 0);
    json own = Standing("GlobalRanking", "new");
    EXPECT_EQ(own["playerId"], server.PublicId("new"));
    own["playerId"] = "new";
    EXPECT_EQ(own, json::parse(R"({"playerId":"new","score":0,"rank":2,"tierNumber":4,"globalTierNumber":4,
                              "globalScore":0,"isItMe":true})"));
    // Not among the rows until it scores.
    EXPECT_EQ(Range("GlobalRanking", "new", 0, 50).size(), 2u);
}

TEST_F(RankingsTest, TheDescriptionNamesThePeriodAndTheTimeLeft) {
    // 1'800'000'000 is 08:00 UTC: the day has 16 hours left; the week (from Monday 00:00) 2 days 16 hours.
    json daily = client.Get("/DailyRanking/GetRankingInfo", {{"platform", "android"}, {"gamename", "crystalarena"}}).Json();
    // The division drops the remainder: 1'800'000'000 / 86400 is 20833, the number of the running
    // day.
    EXPECT_EQ(daily["id"], "daily." + std::to_string(1'800'000'000 / 86400));
    EXPECT_EQ(daily["playerLimit"], 50);
    EXPECT_EQ(daily["scoringType"], 0);
    EXPECT_EQ(daily["timeLeft"], 16 * 3600.0);
    ASSERT_EQ(daily["tiers"].size(), 5u);
    EXPECT_EQ(daily["tiers"][3], json::parse(R"({"tierNumber":3,"tierReward":3,"from":3.0,"to":9.0,"usePercentage":0})"));
    json global = client.Get("/GlobalRanking/GetRankingInfo").Json();
    // 64 hours, or 230400 seconds. The weekly and the daily period are measured from the same
    // clock but end at different times.
    EXPECT_EQ(global["timeLeft"], (2 * 24 + 16) * 3600.0);
    EXPECT_EQ(global["tiers"][0]["usePercentage"], 1);

    server.AdvanceTime(3600);
    // This reply is the bare number of seconds as text, not JSON with fields. After one hour 15 of
    // the 16 hours are left, which is 54000.
    EXPECT_EQ(client.Get("/DailyRanking/GetTimeLeft").body, std::to_string(15 * 3600));
}

TEST_F(RankingsTest, AtTheEndOfTheDayResultsReachTheInboxAndTheDailyRankingStartsEmpty) {
    Add("DailyRanking", "winner", 30);
    Add("DailyRanking", "second", 20);
    Add("GlobalRanking", "winner", 40);
    // Lands exactly on the first second of the new day, which already belongs to the new period.
    server.AdvanceTime(16 * 3600); // midnight
    const std::string day = std::to_string(1'800'000'000 / 86400);

    // After the ranking's name come the rank and the reward, then the id of the period that ended,
    // not of the one now running. The day is therefore worked out from the start time and not from
    // the moved clock.
    EXPECT_EQ(Inbox("winner"), json::parse(R"(["ranking.result;daily;0;0;daily.)" + day + R"("])"));
    EXPECT_EQ(Inbox("second"), json::parse(R"(["ranking.result;daily;1;1;daily.)" + day + R"("])"));
    EXPECT_TRUE(Range("DailyRanking", "winner", 0, 50).empty());
    EXPECT_EQ(Standing("DailyRanking", "winner")["score"], 0);
    // The trophies carry on.
    EXPECT_EQ(Standing("GlobalRanking", "winner")["score"], 40);
    json info = client.Get("/DailyRanking/GetRankingInfo").Json();
    // The new period's number is one higher, and a full day is left because the clock stands
    // exactly at its start.
    EXPECT_EQ(info["id"], "daily." + std::to_string(1'800'000'000 / 86400 + 1));
    EXPECT_EQ(info["timeLeft"], 86400.0);
}

TEST_F(RankingsTest, AtTheEndOfTheWeekTheGlobalRankingDeliversResultsAndKeepsItsTrophies) {
    Add("GlobalRanking", "a", 100);
    Add("GlobalRanking", "b", 50);
    server.AdvanceTime((2 * 24 + 16) * 3600); // Monday 00:00 UTC
    json messages = Inbox("b");
    // No daily scores were added, so the days that ended on the way bring no messages and the
    // weekly result stands alone.
    ASSERT_EQ(messages.size(), 1u);
    // b is second of two: 50 %, the league of tier 4, reward 9.
    EXPECT_EQ(messages[0].get<std::string>().substr(0, 27), "ranking.result;global;1;9;g");
    EXPECT_EQ(Ids(Range("GlobalRanking", "a", 0, 50)), (std::vector<std::string>{"a", "b"}));
    // A period is finished once: a later request brings no second message.
    EXPECT_EQ(Inbox("b").size(), 1u);
}

TEST_F(RankingsTest, TheInboxForgetsWhatTheGameConfirmsOrClears) {
    Add("DailyRanking", "p", 1);
    server.AdvanceTime(86400);
    // This score falls into the second day. Without it that day would have no result for p, and
    // the inbox would hold one message instead of two.
    Add("DailyRanking", "p", 1);
    server.AdvanceTime(86400);
    json messages = Inbox("p");
    ASSERT_EQ(messages.size(), 2u);
    // Two days' results stay apart: their texts differ in the period.
    EXPECT_NE(messages[0], messages[1]);

    // A message is confirmed by sending back its full text, since it carries no separate id. This
    // is why the texts of two days have to differ.
    auto confirmed = client.Get("/Inbox/MessageReceived", With(Player("p"), {{"message", messages[0]}}));
    EXPECT_EQ(confirmed.status, 200);
    EXPECT_EQ(Inbox("p"), json::array({messages[1]}));
    // Confirming a message that is not there is no error.
    EXPECT_EQ(client.Get("/Inbox/MessageReceived", With(Player("p"), {{"message", "gone"}})).status, 200);
    EXPECT_EQ(client.Get("/Inbox/ClearInbox", Player("p")).status, 200);
    EXPECT_TRUE(Inbox("p").empty());
}

TEST_F(RankingsTest, AGameNameKeepsItsOwnRankings) {
    Add("DailyRanking", "p", 5);
    // The same controller with another game name. If the two games shared a ranking, q with 9
    // points would stand above p with 5.
    auto other = client.Post("/DailyRanking/AddScore", With(Player("q", "othergame"), {{"score", "9"}}));
    ASSERT_EQ(other.status, 200);
    EXPECT_EQ(Ids(Range("DailyRanking", "p", 0, 50)), std::vector<std::string>{"p"});
}

// A player id is all that speaks for a player: rankings show each player's public id instead,
// and the nicknames of the rows are found by the ids shown.
TEST_F(RankingsTest, NoRankingReplyHoldsAPlayerIdAndTheRowsNicknamesComeByTheIdsShown) {
    const std::vector<std::string> players = {"5f0c2a9d1e7b4c3a8d6e0f1a2b3c4d5e", "device-two", "third player"};
    for (size_t i = 0; i < players.size(); ++i) {
        // The falling scores 30, 29 and 28 put the rows in the order of the players list, which
        // the nickname check at the end relies on.
        Add("GlobalRanking", players[i], 30 - static_cast<int>(i));
        Add("DailyRanking", players[i], 3);
        ASSERT_EQ(client.Post("/Nickname/SetNickname", With(Player(players[i]), {{"nick", "Nick" + std::to_string(i)}}))
                      .status,
                  200);
    }
    // Collects eight raw bodies: for both rankings one range and three standings. The first is the
    // global range, which is parsed again further down.
    std::vector<std::string> replies;
    for (const char* ranking : {"GlobalRanking", "DailyRanking"}) {
        replies.push_back(client.Get(std::string("/") + ranking + "/GetRanking",
                                     With(Player(players[0]), {{"fromRank", "0"}, {"toRank", "50"}}))
                              .body);
        for (const std::string& player : players) {
            replies.push_back(client.Get(std::string("/") + ranking + "/GetScore", Player(player)).body);
        }
    }
    for (const std::string& reply : replies) {
        for (const std::string& player : players) {
            // Searches the whole text of the reply rather than one field, so a player id would be
            // noticed wherever it stood.
            EXPECT_EQ(reply.find(player), std::string::npos) << reply;
        }
    }
    // What the rankings tab does with the rows: it asks for the nicknames of the ids they show.
    json ids = json::array();
    for (const json& row : json::parse(replies[0])) {
        ids.push_back(row["playerId"]);
    }
    // The ids travel as one parameter that holds a JSON array. Another player than the one who
    // read the rows asks, so the lookup must not depend on the reader.
    json nicknames = client.Get("/Nickname/GetNicknames", With(Player(players[1]), {{"playerIds", ids.dump()}})).Json();
    EXPECT_EQ(nicknames, json({{ids[0], "Nick0"}, {ids[1], "Nick1"}, {ids[2], "Nick2"}}));
}

TEST_F(RankingsTest, ScoresWrittenAndReadSideBySideFromManyClientsAreAllKept) {
    constexpr int clients = 8;
    constexpr int scoresEach = 30;
    std::vector<std::thread> threads;
    // The worker threads just count what went wrong, and the main thread checks the count after
    // joining them. The counter is atomic because several threads may raise it at once.
    std::atomic<int> failures{0};
    for (int c = 0; c < clients; ++c) {
        // The thread number is captured by value because the loop changes c while threads are
        // running. Every thread also makes a client of its own and so shares none with the others.
        threads.emplace_back([&, c] {
            GameServerTesting::ServerClient own(server);
            for (int i = 0; i < scoresEach; ++i) {
                const std::string player = "c" + std::to_string(c) + "-" + std::to_string(i);
                if (own.Post("/GlobalRanking/AddScore", With(Player(player), {{"score", std::to_string(c * 100 + i)}}))
                            .status != 200 ||
                    own.Get("/GlobalRanking/GetRanking", With(Player(player), {{"fromRank", "0"}, {"toRank", "10"}}))
                            .status != 200 ||
                    own.Get("/DailyRanking/GetScore", Player(player)).status != 200) {
                    ++failures;
                }
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(failures, 0);
    // The names are recorded after the threads have ended, because added_ has no lock. They are
    // needed for Ids to recognise the rows.
    for (int c = 0; c < clients; ++c) {
        for (int i = 0; i < scoresEach; ++i) {
            added_.push_back("c" + std::to_string(c) + "-" + std::to_string(i));
        }
    }
    json rows = Range("GlobalRanking", "x", 0, 100);
    ASSERT_EQ(rows.size(), 100u);
    // Scores are c * 100 + i, so the best is 7 * 100 + 29 = 729. The lowest is c0-0 with 0, at
    // rank 239 of 240 players; a single lost score would shift that rank.
    EXPECT_EQ(Ids(rows)[0], "c7-29");
    EXPECT_EQ(rows[0]["score"], 729);
    json last = Standing("GlobalRanking", "c0-0");
    EXPECT_EQ(last["rank"], clients * scoresEach - 1);
}

// Reads of a game or leaderboard the server has no scores of keep nothing in memory: 200,000 of
// them, each naming another game, would otherwise hold as many empty indexes.
TEST(RankingReadsTest, ReadsOfGamesAndLeaderboardsWithoutScoresKeepNothing) {
    using namespace Tools::GameServer;
    // Works on the classes directly, without HTTP, because the counts of indexes held in memory
    // are read from the objects themselves. The folder comes first so that it outlives the store
    // whose file lies in it.
    Testing::TempFolder folder;
    Store store((folder.path() / "gameserver.sqlite").string());
    CreateSchema(store);
    Inbox inbox(store);
    const ServerSettings settings = ServerSettings::Load(ServerOptions::DefaultSettingsFile());
    // The clock is a function handed in by the caller. Here it is fixed, so no period can end
    // during the test.
    Rankings rankings(store, inbox, settings, [] { return int64_t{1'800'000'000}; });
    Leaderboard leaderboard(store);
    const RankingDefinition& daily = *rankings.Find("DailyRanking");
    for (int i = 0; i < 50; ++i) {
        const PlayerKey player{"game" + std::to_string(i), "p"};
        // With nobody ranked, the place after the last player is rank 0.
        EXPECT_EQ(rankings.StandingOf(daily, player).rank, 0);
        EXPECT_TRUE(rankings.Range(daily, player, 0, 10).empty());
        EXPECT_TRUE(leaderboard.Top(player, "board" + std::to_string(i), 0, 10).empty());
        EXPECT_TRUE(leaderboard.Neighbours(player, "board").empty());
    }
    EXPECT_EQ(rankings.indexCount(), 0u);
    EXPECT_EQ(leaderboard.boardCount(), 0u);
    // The first write is what creates an index. One score in one game gives exactly one, although
    // fifty games were read before.
    rankings.AddScore(daily, {"game1", "p"}, 3);
    leaderboard.Save({"game1", "p"}, "board", 3, "{}");
    EXPECT_EQ(rankings.indexCount(), 1u);
    EXPECT_EQ(leaderboard.boardCount(), 1u);
}

TEST(RankingsRestartTest, ARestartedServerKeepsScoresPlacesAndPeriods) {
    Testing::TempFolder folder;
    Testing::LocalGameServer::Options options;
    options.dataFile = folder.path() / "gameserver.sqlite";
    std::string early;
    {
        // The first server lives in this block, so it is gone before the second one opens the same
        // data file.
        Testing::LocalGameServer server(options);
        early = server.PublicId("early");
        GameServerTesting::ServerClient client(server);
        // Both reach 10 points, "early" first. The order of these equal scores has to come back
        // from the data file after the restart.
        for (const char* player : {"early", "late"}) {
            ASSERT_EQ(client.Post("/GlobalRanking/AddScore", With(Player(player), {{"score", "10"}})).status, 200);
        }
        // Gives the daily period a result to deliver; the inbox check after the restart depends on
        // it.
        ASSERT_EQ(client.Post("/DailyRanking/AddScore", With(Player("early"), {{"score", "3"}})).status, 200);
    }
    options.startTime += 86400; // the day ended while the server was down
    Testing::LocalGameServer server(options);
    GameServerTesting::ServerClient client(server);
    json rows = client.Get("/GlobalRanking/GetRanking", With(Player("late"), {{"fromRank", "0"}, {"toRank", "5"}})).Json();
    ASSERT_EQ(rows.size(), 2u);
    // The secret made at the first start stays: a player keeps its public id.
    EXPECT_EQ(rows[0]["playerId"], early);
    // The day that ended in between is still finished and delivers its result. The global week is
    // still running after one more day, so there is one message and not two.
    EXPECT_EQ(client.Get("/Inbox/ReceiveMessages", Player("early")).Json().size(), 1u);
    ASSERT_EQ(client.Post("/GlobalRanking/AddScore", With(Player("late"), {{"score", "1"}})).status, 200);
    // 10 + 1 = 11 passes the 10 of "early", which shows that new scores build on the stored ones.
    EXPECT_EQ(client.Get("/GlobalRanking/GetScore", Player("late")).Json()["rank"], 0);
}

TEST(RankingsRestartTest, ARankingWhosePeriodsWereChangedEndsItsRunningPeriodAtTheNextRequest) {
    Testing::TempFolder folder;
    // Writes a settings file with one ranking and returns its path. The period length is part of
    // the file name, so the two versions lie side by side.
    auto settings = [&](int periodSeconds) {
        std::filesystem::path file = folder.path() / ("settings-" + std::to_string(periodSeconds) + ".json");
        // The stream is a temporary: it closes at the end of this statement, so the text is on
        // disk before a server reads the file.
        std::ofstream(file) << R"({"rankings": [{"controller": "Hourly", "periodSeconds": )" << periodSeconds
                            << R"(, "tiers": [{"from": 0, "to": 9}]}]})";
        return file;
    };
    Testing::LocalGameServer::Options options;
    options.dataFile = folder.path() / "gameserver.sqlite";
    options.settingsFile = settings(3600);
    {
        Testing::LocalGameServer server(options);
        GameServerTesting::ServerClient client(server);
        ASSERT_EQ(client.Post("/Hourly/AddScore", With(Player("p"), {{"score", "3"}})).status, 200);
    }
    // Counted in days the period number is 24 times smaller than the stored hourly one: without
    // the change noticed, the running period would never end.
    options.settingsFile = settings(86400);
    Testing::LocalGameServer server(options);
    GameServerTesting::ServerClient client(server);
    // Any request can be the one that notices the change; here it is the inbox request itself,
    // which already has to return the result of the ended hourly period.
    EXPECT_EQ(client.Get("/Inbox/ReceiveMessages", Player("p")).Json().size(), 1u);
    json info = client.Get("/Hourly/GetRankingInfo").Json();
    // Counted in hours the start time is period 500000, counted in days it is 20833. The ranking
    // must go on with the new number.
    EXPECT_EQ(info["id"], "Hourly." + std::to_string(1'800'000'000 / 86400));
    EXPECT_EQ(info["timeLeft"], 16 * 3600.0);
    EXPECT_EQ(client.Get("/Hourly/GetScore", Player("p")).Json()["score"], 0);
}

} // namespace

namespace {

// The daily ranking's ended scores stay in the data file after the end of the day and are deleted
// a few at a time later; the running period's are kept.
TEST(RankingsPruningTest, EndedDailyScoresAreDeletedAFewAtATimeAfterThePeriodsEnd) {
    Testing::TempFolder folder;
    Tools::GameServer::Store store((folder.path() / "gameserver.sqlite").string());
    Tools::GameServer::CreateSchema(store);
    const auto settings =
        Tools::GameServer::ServerSettings::Load(Tools::GameServer::ServerOptions::DefaultSettingsFile());
    Tools::GameServer::Inbox inbox(store);
    // Declared before the rankings, whose clock reads it by reference, so that it outlives them.
    // Adding to it moves time on without waiting.
    std::atomic<int64_t> now = 1'800'000'000;
    Tools::GameServer::Rankings rankings(store, inbox, settings, [&] { return now.load(); });
    const auto* daily = rankings.Find("DailyRanking");
    ASSERT_NE(daily, nullptr);
    for (const char* player : {"a", "b", "c"}) {
        rankings.AddScore(*daily, {"crystalarena", player}, 5);
    }
    // Counts the stored scores of all periods together, straight from the table, because a range
    // or standing would show just the running one.
    auto stored = [&] {
        Tools::GameServer::Statement count = store.Local().Prepare("SELECT COUNT(*) FROM scores");
        return count.Step() ? count.Int(0) : -1;
    };
    now += 86400;
    // Ends the period without a request having to come in. The scores of the ended day stay
    // stored, so the next one makes 3 + 1 = 4.
    rankings.Roll();
    EXPECT_EQ(inbox.Messages({"crystalarena", "a"}, 10).size(), 1u);
    rankings.AddScore(*daily, {"crystalarena", "a"}, 1);
    EXPECT_EQ(stored(), 4);
    // The argument is the most rows one call may delete, and the result is how many it did delete:
    // 2 of the 3 ended scores, then the last one, then none.
    EXPECT_EQ(rankings.PruneEndedScores(2), 2u);
    EXPECT_EQ(rankings.PruneEndedScores(10), 1u);
    EXPECT_EQ(rankings.PruneEndedScores(10), 0u);
    EXPECT_EQ(stored(), 1);
    // The row that remains must be the running day's score of 1, not the 5 from the day before.
    EXPECT_EQ(rankings.StandingOf(*daily, {"crystalarena", "a"}).score, 1);
}

} // namespace
