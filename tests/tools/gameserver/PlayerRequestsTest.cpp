/*
 * Sends each kind of player request to a local server and checks the answer, the rows left in the
 * server's data file, or both. The fixture's client does the sending and Table reads the file with
 * plain SQL while the server is still running. Times can be compared exactly because the server's
 * clock starts at 1800000000 and the tests move it themselves. The allowance tests work out from
 * the server's own limits how many uploads fit, send until one is refused, and then count the
 * stored rows.
 */
#include "tests/support/LocalGameServer.h"
#include "tools/gameserver/StatsSummary.h"
#include "tests/tools/gameserver/support/DataFile.h"
#include "tests/tools/gameserver/support/ServerClient.h"
#include "tools/gameserver/Limits.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

// Nicknames, statistics, event tracking, feedback, policy acceptance and the general
// leaderboards, sent as the game sends them.
namespace {

using GameServerTesting::Pairs;
using GameServerTesting::Player;
using GameServerTesting::Query;
using GameServerTesting::Rows;
using GameServerTesting::With;
using nlohmann::json;

// Each test gets its own server and data file, so row counts start at zero. The server is declared
// before the client, which is built from it.
class PlayerRequestsTest : public ::testing::Test {
protected:
    // The statistics transport's form: the common form, then the device and graphics names.
    static Pairs StatsForm(const std::string& player) {
        return {{"playerId", player},        {"platform", "android"},      {"gamename", "crystalarena"},
                {"package_id", "com.x.arena"}, {"device_model", "Pixel 7"}, {"graphic_model", "Mali-G710"}};
    }
    // Values come back as text, whatever their column type, and a missing value as "NULL".
    Rows Table(const std::string& sql) { return Query(server.dataFile(), sql); }

    Testing::LocalGameServer server;
    GameServerTesting::ServerClient client{server};
};

TEST_F(PlayerRequestsTest, NicknamesAreStoredAsSentAndLookedUpByPlayerIds) {
    ASSERT_EQ(client.Post("/Nickname/SetNickname", {{"gamename", "crystalarena"}, {"playerId", "a"}, {"nick", "żółw x"}})
                  .status,
              200);
    ASSERT_EQ(client.Post("/Nickname/SetNickname", {{"gamename", "crystalarena"}, {"playerId", "b"}, {"nick", "Bo"}})
                  .status,
              200);
    // The second name for the same player replaces "Bo", as the lookup of several players below
    // shows.
    ASSERT_EQ(client.Post("/Nickname/SetNickname", {{"gamename", "crystalarena"}, {"playerId", "b"}, {"nick", "Bob"}})
                  .status,
              200);
    const Pairs me = {{"gamename", "crystalarena"}, {"playerId", "a"}};
    EXPECT_EQ(client.Get("/Nickname/GetNickname", me).Json(), "żółw x");
    // The longest the game's nickname popup lets through: 20 characters of four bytes each.
    std::string longest;
    // Twenty characters make 80 bytes, so a limit counted in bytes has to leave room for them.
    for (int i = 0; i < 20; ++i) {
        longest += "\U0001F48E";
    }
    const Pairs other = {{"gamename", "crystalarena"}, {"playerId", "d"}};
    ASSERT_EQ(client.Post("/Nickname/SetNickname", With(other, {{"nick", longest}})).status, 200);
    EXPECT_EQ(client.Get("/Nickname/GetNickname", other).Json(), longest);
    // A single lookup of a player without a nickname answers JSON null, whereas the lookup of
    // several players below leaves that player out.
    EXPECT_EQ(client.Get("/Nickname/GetNickname", {{"gamename", "crystalarena"}, {"playerId", "c"}}).body, "null");
    EXPECT_EQ(client.Get("/Nickname/GetNicknames", With(me, {{"playerIds", R"(["a","b","c"])"}})).Json(),
              json::parse(R"({"a": "żółw x", "b": "Bob"})"));
    EXPECT_EQ(client.Get("/Nickname/GetNicknames", With(me, {{"playerIds", "[]"}})).Json(), json::object());
}

TEST_F(PlayerRequestsTest, TheFirstRegistrationKeepsItsTimeAndEveryRegistrationAndLoginIsCounted) {
    // The clock moves one second after each request: registrations at 0 and 2 seconds, logins at 1
    // and 3. So the registration time stays at 1800000000 and the last login is 1800000003.
    for (const char* path : {"/stats/registration", "/stats/login", "/stats/registration", "/stats/login"}) {
        ASSERT_EQ(client.Post(path, StatsForm("p")).status, 200) << path;
        server.AdvanceTime(1);
    }
    server.AdvanceTime(60);
    // Four seconds passed in the loop and sixty after it, which gives 1800000064. This player
    // never registers, so the first login fills the registration time while the count of
    // registrations stays 0.
    ASSERT_EQ(client.Post("/stats/login", StatsForm("q")).status, 200);
    EXPECT_EQ(Table("SELECT player_id, device_model, graphic_model, registered, last_login, logins, registrations "
                    "FROM players ORDER BY player_id"),
              (Rows{{"p", "Pixel 7", "Mali-G710", "1800000000", "1800000003", "2", "2"},
                    {"q", "Pixel 7", "Mali-G710", "1800000064", "1800000064", "1", "0"}}));
}

// What a maintainer reads with gameserver --stats-summary.
TEST_F(PlayerRequestsTest, TheSummaryShowsEachPlayersRegistrationsLoginsAndRecordsByKind) {
    ASSERT_EQ(client.Post("/stats/registration", StatsForm("p")).status, 200);
    ASSERT_EQ(client.Post("/stats/login", StatsForm("p")).status, 200);
    const std::string batch = "{ \"body\" : [{\"serversideId\" : \"fpsAvg\"}, {\"serversideId\" : \"ping\"}] }";
    // Two batches of two records make four records for this player, two of each kind.
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(client.Post("/stats/trackMultipleStats", With(StatsForm("p"), {{"stats", batch}})).status, 200);
    }
    // This player is known only from statistics records, without a registration or login, and must
    // still appear in the summary.
    ASSERT_EQ(client.Post("/stats/trackMultipleStats", With(StatsForm("r"), {{"stats", batch}})).status, 200);
    // The clock isn't moved in this test, so both times are 1800000000, written as a UTC date.
    EXPECT_EQ(Tools::GameServer::StatisticsSummaryOf(server.dataFile()),
              "player crystalarena/p: registrations 1, logins 1, records 4, first seen 2027-01-15T08:00:00Z, "
              "last login 2027-01-15T08:00:00Z\n"
              "    fpsAvg 2\n"
              "    ping 2\n"
              "player crystalarena/r: registrations 0, logins 0, records 2, first seen in records only, last login "
              "never\n"
              "    fpsAvg 1\n"
              "    ping 1\n");
}

TEST_F(PlayerRequestsTest, AStatisticsBatchIsStoredRecordByRecord) {
    // The batch body as the statistics service writes it: indented records, ",\n" between them.
    const std::string batch = "{ \"body\" : [{\n\t\"silver\" : 5,\n\t\"chestId\" : \"a \\\"b\\\"\",\n\t\"serversideId\" : "
                              "\"chestOpenedKovel\"\n},\n{\n\t\"serversideId\" : \"ping\"\n}] }";
    ASSERT_EQ(client.Post("/stats/trackMultipleStats", With(StatsForm("p"), {{"stats", batch}})).status, 200);
    // The kind is taken from the record's serversideId. The record itself is stored without its
    // line breaks and tabs but with its fields in the order sent, and the escaped quotes survive.
    EXPECT_EQ(Table("SELECT kind, record FROM stats ORDER BY id"),
              (Rows{{"chestOpenedKovel", R"({"silver":5,"chestId":"a \"b\"","serversideId":"chestOpenedKovel"})"},
                    {"ping", R"({"serversideId":"ping"})"}}));
}

TEST_F(PlayerRequestsTest, EventRowsAreKeptAsDataWhateverSchemaAndTableTheyName) {
    // Two stored batches, the second row of the first referring to its first row.
    const json first = json::parse(R"([
        {"ts": 1700000000, "sch": "mobile_test", "tbl": "os_family", "op": "ensure",
         "col": [{"n": "name", "v": "Microsoft Windows"}]},
        {"ts": 1700000001, "sch": "mobile_test", "tbl": "os; DROP TABLE stats", "op": "insert",
         "col": [{"n": "os_family_id", "ref": 0}, {"n": "player_id", "v": 1337}]}])");
    const json second = json::parse(R"([{"ts": 5, "sch": "s", "tbl": "t", "op": "lookup", "col": []}])");
    // The batches are encoded twice: the field is a JSON array whose elements are strings, and
    // each string is itself the JSON text of one batch.
    const json data = json::array({first.dump(), second.dump()});
    ASSERT_EQ(client.Post("/event/track", {{"data", data.dump()}}).status, 200);
    // Batches and rows are both numbered from 0, the rows anew in each batch. A "ref" stays in the
    // stored columns as it was sent, not replaced by a value, and the odd table name is plain text
    // in a column.
    EXPECT_EQ(Table("SELECT batch, row_index, ts, schema_name, table_name, operation, columns FROM tracked_events "
                    "ORDER BY id"),
              (Rows{{"0", "0", "1700000000", "mobile_test", "os_family", "ensure", R"([{"n":"name","v":"Microsoft Windows"}])"},
                    {"0", "1", "1700000001", "mobile_test", "os; DROP TABLE stats", "insert",
                     R"([{"n":"os_family_id","ref":0},{"n":"player_id","v":1337}])"},
                    {"1", "0", "5", "s", "t", "lookup", "[]"}}));
    // A reference to a row that is not earlier in its batch is refused.
    const json forward = json::parse(R"([{"ts": 1, "sch": "s", "tbl": "t", "op": "insert", "col": [{"n": "x", "ref": 0}]}])");
    // The only row refers to index 0, which is itself. In the first batch above, row 1 may refer
    // to row 0.
    EXPECT_EQ(client.Post("/event/track", {{"data", json::array({forward.dump()}).dump()}}).status, 400);
}

TEST_F(PlayerRequestsTest, FeedbackAndPolicyAcceptancesAreStored) {
    const Pairs form = {{"playerId", "p"}, {"platform", "android"}, {"gamename", "crystalarena"}, {"package_id", "x"}};
    ASSERT_EQ(client.Post("/feedback/sendFeedback", With(form, {{"mail_content", "crashes on start"}})).status, 200);
    ASSERT_EQ(client.Post("/feedback/sendFeedbackWithMail", With(form, {{"mail", " "}, {"mail_content", "more"}})).status,
              200);
    // Empty feedback is refused and leaves no row, so the query below finds just the two accepted
    // ones.
    EXPECT_EQ(client.Post("/feedback/sendFeedback", With(form, {{"mail_content", ""}})).status, 400);
    // Feedback sent without a mail field stores NULL, while a mail of one space is kept as it
    // came.
    EXPECT_EQ(Table("SELECT mail, content FROM feedback ORDER BY id"),
              (Rows{{"NULL", "crashes on start"}, {" ", "more"}}));

    // The acceptance's query, as the popup sends it, with the common form as its body.
    const Pairs query = {{"playerid", "p"}, {"platform", "android"}, {"gamename", "crystalarena"}, {"popupid", "0"}};
    ASSERT_EQ(client.Post("/policypopup/registerWindowAccept", form, query).status, 200);
    server.AdvanceTime(10);
    // Accepting the same popup again succeeds but adds no row, and the time of the first
    // acceptance stays.
    ASSERT_EQ(client.Post("/policypopup/registerWindowAccept", form, query).status, 200);
    EXPECT_EQ(Table("SELECT player_id, popup_id, accepted FROM policy_accepts"),
              (Rows{{"p", "0", "1800000000"}}));
}

TEST_F(PlayerRequestsTest, TheGeneralLeaderboardAnswersTheTopAndThePlayersNeighbours) {
    for (int i = 0; i < 10; ++i) {
        const std::string id = "p" + std::to_string(i);
        // The player, platform and game name appear twice with equal values, and the server must
        // accept such a form.
        Pairs save = {{"playerId", id}, {"platform", "android"}, {"gamename", "crystalarena"}, {"package_id", "x"},
                      {"platform", "android"}, {"gamename", "crystalarena"}, {"playerId", id},
                      {"score", std::to_string(100 - i)}, {"rankingId", "best"},
                      {"data", "{\n\t\"level\" : \"" + std::to_string(i) + "\"\n}"}};
        ASSERT_EQ(client.Post("/Ranking/saveScore", save).status, 200);
    }
    const Pairs form = {{"playerId", "p5"}, {"platform", "android"}, {"gamename", "crystalarena"}, {"package_id", "x"}};
    // Positions count from 0 and toRank is exclusive, so 0 to 3 asks for three rows.
    auto answer = client.Post("/Ranking/getRanking", form,
                              With(Player("p5"), {{"rankingId", "best"}, {"fromRank", "0"}, {"toRank", "3"}}));
    ASSERT_EQ(answer.status, 200) << answer.body;
    json reply = answer.Json();
    ASSERT_EQ(reply["top"].size(), 3u);
    // The player's data comes back as a string, exactly as it was saved, line break and tab
    // included.
    EXPECT_EQ(reply["top"][0], json::parse(R"({"position":0,"score":100,"isItMe":false,
                                               "playerDataJson":"{\n\t\"level\" : \"0\"\n}"})"));
    // Scores run from 100 for p0 down to 91 for p9, so p5 is at position 5. Two rows on either
    // side give positions 3 to 7: index 2 is the player and index 4 is p7 with 93.
    ASSERT_EQ(reply["neighbours"].size(), 5u);
    EXPECT_EQ(reply["neighbours"][0]["position"], 3);
    EXPECT_EQ(reply["neighbours"][2]["isItMe"], true);
    EXPECT_EQ(reply["neighbours"][4]["score"], 93);
}

TEST(LeaderboardRestartTest, ARestartedServerAnswersTheSameRows) {
    Testing::TempFolder folder;
    Testing::LocalGameServer::Options options;
    // The data file lies in the test's own folder, so that it outlives the first server and the
    // second one can open it.
    options.dataFile = folder.path() / "gameserver.sqlite";
    const Pairs form = {{"playerId", "p3"}, {"platform", "android"}, {"gamename", "crystalarena"}, {"package_id", "x"}};
    const Pairs query = With(Player("p3"), {{"rankingId", "best"}, {"fromRank", "1"}, {"toRank", "4"}});
    json before;
    {
        // The block ends the first server before the second starts on the same file.
        Testing::LocalGameServer server(options);
        GameServerTesting::ServerClient client(server);
        // Equal scores rank in the order they were saved; a second save of p0 moves it behind.
        for (const auto& [id, score] : std::vector<std::pair<std::string, int>>{
                 {"p0", 5}, {"p1", 9}, {"p2", 5}, {"p3", 1}, {"p4", 5}, {"p0", 5}}) {
            Pairs save = With(form, {{"playerId", id}, {"score", std::to_string(score)}, {"rankingId", "best"},
                                     {"data", R"({"name":")" + id + R"("})"}});
            // With appends its pairs and replaces none, so the form's "p3" still stands first and
            // has to be removed.
            save.erase(save.begin()); // the form's own playerId gives way to this one
            ASSERT_EQ(client.Post("/Ranking/saveScore", save).status, 200);
        }
        before = client.Post("/Ranking/getRanking", form, query).Json();
        std::vector<std::string> names;
        for (const json& row : before["top"]) {
            names.push_back(json::parse(row["playerDataJson"].get<std::string>())["name"]);
        }
        // The whole order is p1, p2, p4, p0, p3. Ranks 1 up to but not including 4 leave out p1 at
        // the top and p3 at the end.
        EXPECT_EQ(names, (std::vector<std::string>{"p2", "p4", "p0"}));
        // The player is last, at position 4, so the neighbours end with its own row.
        EXPECT_EQ(before["neighbours"].back()["isItMe"], true);
        EXPECT_EQ(before["neighbours"].back()["position"], 4);
    }
    Testing::LocalGameServer server(options);
    GameServerTesting::ServerClient client(server);
    // The answers are compared whole, so the order among equal scores has to survive the restart
    // as well.
    EXPECT_EQ(client.Post("/Ranking/getRanking", form, query).Json(), before);
    // A leaderboard nobody saved to has no rows.
    EXPECT_EQ(client.Post("/Ranking/getRanking", form,
                          With(Player("p3"), {{"rankingId", "none"}, {"fromRank", "0"}, {"toRank", "4"}}))
                  .Json(),
              json::parse(R"({"top":[],"neighbours":[]})"));
}

// The event upload of the datapile queues (its only field is "data"), with or without a player id.
TEST_F(PlayerRequestsTest, EventUploadsPastTheDailyAllowanceAreAnswered429AndWhatWasStoredStays) {
    // One upload of 250 rows of nearly 1 KiB each: a little over a fifth of what a player id may
    // store a day. A row counts its schema, table, operation and columns.
    const json columns = {{{"n", "x"}, {"v", std::string(900, 'v')}}};
    json rows = json::array();
    for (int i = 0; i < 250; ++i) {
        rows.push_back({{"ts", i}, {"sch", "s"}, {"tbl", "t"}, {"op", "insert"}, {"col", columns}});
    }
    const std::string data = json::array({rows.dump()}).dump();
    // The columns take 918 bytes as text, which makes 926 bytes a row and 231,500 an upload. The
    // row's "ts" isn't counted.
    const int64_t uploadBytes = 250 * static_cast<int64_t>(1 + 1 + 6 + columns.dump().size());
    // Whole-number division gives the number of complete uploads that fit into the allowance.
    const int64_t perPlayer = Tools::GameServer::Limits::eventBytesPerPlayerDay / uploadBytes;
    const int64_t perAddress = Tools::GameServer::Limits::eventBytesPerAddressDay / uploadBytes;
    auto upload = [&](const std::string& player) {
        Pairs form = {{"data", data}};
        // An empty name leaves the field out altogether, which makes an upload that names nobody.
        if (!player.empty()) {
            form.push_back({"playerId", player});
        }
        return client.Post("/event/track", form).status;
    };
    int64_t stored = 0;
    // The bound lets through one upload more than should fit. If the server accepted too many, the
    // count would end at one above the expected number instead of the loop running on.
    for (; stored <= perPlayer && upload("heavy") == 200; ++stored) {
    }
    EXPECT_EQ(stored, perPlayer);
    EXPECT_EQ(upload("heavy"), 429);
    // A multiple of 250 rows shows that the refused uploads stored nothing, not even the rows that
    // would still have fitted.
    EXPECT_EQ(Table("SELECT COUNT(*) FROM tracked_events"), (Rows{{std::to_string(250 * perPlayer)}}));
    // Other players of the same address go on, and uploads naming nobody, until the address has
    // stored its own allowance.
    int64_t fromAddress = stored;
    // Up to three other players send one upload each, which keeps them far below their own
    // allowance.
    for (int player = 0; fromAddress <= perAddress && player < 3 && upload("p" + std::to_string(player)) == 200;
         ++player) {
        ++fromAddress;
    }
    for (; fromAddress <= perAddress && upload("") == 200; ++fromAddress) {
    }
    EXPECT_EQ(fromAddress, perAddress);
    // This player hasn't stored anything yet, so only the allowance of the address can be what
    // refuses it.
    EXPECT_EQ(upload("p9"), 429);
    EXPECT_EQ(Table("SELECT COUNT(*) FROM tracked_events"), (Rows{{std::to_string(250 * perAddress)}}));
    // A new day brings a new allowance.
    server.AdvanceTime(86400);
    EXPECT_EQ(upload("heavy"), 200);
}

// A player's statistics batches past its daily allowance of records are refused with 400; what
// was stored stays, other players go on, and the next day brings a new allowance.
TEST_F(PlayerRequestsTest, StatisticsPastAPlayersDailyAllowanceOfRecordsAreRefusedAndWhatWasStoredStays) {
    json records = json::array();
    for (int i = 0; i < 1000; ++i) {
        records.push_back({{"serversideId", "ping"}});
    }
    const std::string batch = json{{"body", records}}.dump();
    // Each batch holds 1000 records, so this is the number of full batches a player may store in a
    // day.
    const int64_t perPlayer = Tools::GameServer::Limits::statRecordsPerPlayerDay / 1000;
    auto send = [&](const std::string& player) {
        return client.Post("/stats/trackMultipleStats", With(StatsForm(player), {{"stats", batch}}));
    };
    int64_t sent = 0;
    // As with the event uploads, the bound allows one batch too many, so that an allowance that is
    // too generous shows up in the count.
    for (; sent <= perPlayer && send("busy").status == 200; ++sent) {
    }
    EXPECT_EQ(sent, perPlayer);
    const auto refused = send("busy");
    EXPECT_EQ(refused.status, 400);
    EXPECT_EQ(refused.body, "the daily allowance of statistics records is used up");
    // The refused batches added no records, in whole or in part.
    EXPECT_EQ(Table("SELECT COUNT(*) FROM stats"), (Rows{{std::to_string(1000 * perPlayer)}}));
    EXPECT_EQ(send("other").status, 200);
    server.AdvanceTime(86400);
    EXPECT_EQ(send("busy").status, 200);
}

} // namespace
