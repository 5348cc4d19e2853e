/*
 * Sends a running game server requests it must refuse, and odd but valid ones it must store
 * unchanged, then compares the data file with its earlier state or queries it directly. Requests
 * go in by two ways: ServerClient for well-formed HTTP with bad or unusual field values, and
 * RawExchange for bytes that no proper client would send. SetUp stores rows for player a, while
 * the malformed requests are built around player b, so both damage to old rows and rows wrongly
 * added show up in the comparison.
 */
#include "tests/support/LocalGameServer.h"
#include "tests/tools/gameserver/support/DataFile.h"
#include "tests/tools/gameserver/support/RawHttp.h"
#include "tests/tools/gameserver/support/ServerClient.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The server under malformed and hostile requests: each is refused with 400 and a reason (or,
// when it is well-formed, handled with its texts kept as data), and the data file stays as it was.
namespace {

using GameServerTesting::Pairs;
using GameServerTesting::Player;
using GameServerTesting::With;
using nlohmann::json;

// Holds the marks that end or comment out SQL text, a backslash and the LIKE wildcard. Bound as a
// value it is plain text; pasted into a statement it would change it. With 43 characters and no
// control character it stays under the shortest length limit tried in this file, 64 for a game
// name, so the field checks let it through.
const std::string evil = "x'); DROP TABLE scores; -- \" OR \"1\"=\"1 \\ %";

class BadInputTest : public ::testing::Test {
protected:
    // The assertions are fatal: if one of these requests fails, GoogleTest skips the test body,
    // which would otherwise compare against incomplete data. The score of 30 and the nickname Ann
    // are read back by later tests.
    void SetUp() override {
        // Something in every table that a mistaken statement could damage.
        ASSERT_EQ(client.Post("/GlobalRanking/AddScore", With(Player("a"), {{"score", "30"}})).status, 200);
        ASSERT_EQ(client.Post("/DailyRanking/AddScore", With(Player("a"), {{"score", "4"}})).status, 200);
        ASSERT_EQ(client.Post("/Nickname/SetNickname", With(Player("a"), {{"nick", "Ann"}})).status, 200);
        ASSERT_EQ(client.Post("/stats/login", With(Player("a"), {{"device_model", "m"}})).status, 200);
        ASSERT_EQ(client.Post("/feedback/sendFeedback", With(Player("a"), {{"mail_content", "hi"}})).status, 200);
    }

    // Declared before client, which is built from it. Each test has its own fixture and so its own
    // server object, and rows stored by one test are not expected in another.
    Testing::LocalGameServer server;
    GameServerTesting::ServerClient client{server};
};

// One request and a part of the answer it must get. The reason is matched as a substring, so the
// wording around it may change without touching the table.
struct Case {
    const char* name;
    std::string method;
    std::string path;
    Pairs fields; // the query of a GET, the form of a POST
    std::string reason;
};

// Nested empty lists: Deep(2) gives [[]]. The result is valid JSON at any depth from 1 up, so a
// refusal can only come from a depth check and not from a syntax error.
std::string Deep(int depth) {
    return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']');
}

// Each request is meant to be wrong in one point only and valid otherwise, so that the reason
// found in the answer belongs to that point. Keep to this when adding a case: with two mistakes,
// the order of the server's checks would decide which reason comes back.
std::vector<Case> MalformedRequests() {
    // Shared by the cases below and const, so With has to leave it alone and hand back an extended
    // copy.
    const Pairs p = Player("b");
    // One id more than the 100 allowed. The ids are distinct and not empty, so only their number
    // can be at fault.
    const std::string ids101 = [] {
        json ids = json::array();
        for (int i = 0; i < 101; ++i) {
            ids.push_back("id" + std::to_string(i));
        }
        return ids.dump();
    }();
    // One record more than the 1000 allowed, each with the serversideId it needs, so only the
    // count is wrong.
    const std::string records1001 = [] {
        json body = json::array();
        for (int i = 0; i < 1001; ++i) {
            body.push_back({{"serversideId", "ping"}});
        }
        return json{{"body", body}}.dump();
    }();
    // The data field is JSON within JSON: a list of texts, each of which is itself a list of rows.
    // For the members "ts":1 this gives ["[{\"ts\":1}]"], the inner quotes being escaped by dump.
    auto row = [](const std::string& members) { return json::array({"[{" + members + "}]"}).dump(); };
    // The valid start of a row, ending in a comma so that a case can append its faulty col and
    // nothing else.
    const std::string okRow = R"("ts": 1, "sch": "s", "tbl": "t", "op": "insert", )";
    // Lengths and counts sit one past their limit: 129 for 128, 65 for 64, 513 for 512, 8001 for
    // 8000. The score 99999999999 fits 64 bits but not 32, while 400 nines fit no integer type,
    // and both must be reported as out of range. The text with a NUL is built with its length of
    // 3, as a plain literal would end at the NUL and arrive as a valid "a".
    return {
        {"no player id", "POST", "/GlobalRanking/AddScore", {{"platform", "android"}, {"gamename", "g"}, {"score", "1"}},
         "missing playerId"},
        {"no game name", "POST", "/GlobalRanking/AddScore", {{"playerId", "b"}, {"score", "1"}}, "missing gamename"},
        {"no score", "POST", "/GlobalRanking/AddScore", p, "missing score"},
        {"a word for a score", "POST", "/GlobalRanking/AddScore", With(p, {{"score", "abc"}}), "not a whole number"},
        {"a fraction", "POST", "/DailyRanking/AddScore", With(p, {{"score", "1.5"}}), "not a whole number"},
        {"an empty score", "POST", "/DailyRanking/SaveScore", With(p, {{"score", ""}}), "not a whole number"},
        {"two signs", "POST", "/DailyRanking/AddScore", With(p, {{"score", "+-5"}}), "not a whole number"},
        {"a blank before", "POST", "/DailyRanking/AddScore", With(p, {{"score", " 5"}}), "not a whole number"},
        {"a huge score", "POST", "/GlobalRanking/AddScore", With(p, {{"score", "99999999999"}}), "out of range"},
        {"a huger score", "POST", "/GlobalRanking/AddScore", With(p, {{"score", std::string(400, '9')}}), "out of range"},
        {"an empty player id", "POST", "/GlobalRanking/AddScore", With(Player(""), {{"score", "1"}}), "is empty"},
        {"a long player id", "POST", "/GlobalRanking/AddScore", With(Player(std::string(129, 'x')), {{"score", "1"}}),
         "longer than 128"},
        {"a control character", "POST", "/GlobalRanking/AddScore", With(Player("a\x01"), {{"score", "1"}}),
         "control character"},
        {"a NUL", "GET", "/GlobalRanking/GetScore", Player(std::string("a\0b", 3)), "control character"},
        {"not UTF-8", "POST", "/GlobalRanking/AddScore", With(Player("a\xff"), {{"score", "1"}}), "not UTF-8"},
        {"a long game name", "GET", "/GlobalRanking/GetScore", Player("b", std::string(65, 'g')), "longer than 64"},
        {"a negative rank", "GET", "/DailyRanking/GetRanking", With(p, {{"fromRank", "-1"}, {"toRank", "5"}}),
         "out of range"},
        {"a word for a rank", "GET", "/DailyRanking/GetRanking", With(p, {{"fromRank", "0"}, {"toRank", "ten"}}),
         "not a whole number"},
        {"no fromRank", "GET", "/DailyRanking/GetRanking", With(p, {{"toRank", "5"}}), "missing fromRank"},
        {"no message", "GET", "/Inbox/MessageReceived", p, "missing message"},
        {"a long message", "GET", "/Inbox/MessageReceived", With(p, {{"message", std::string(513, 'm')}}),
         "longer than 512"},
        {"no inbox owner", "GET", "/Inbox/ClearInbox", {{"gamename", "g"}}, "missing playerId"},
        {"no nickname", "POST", "/Nickname/SetNickname", p, "missing nick"},
        {"a long nickname", "POST", "/Nickname/SetNickname", With(p, {{"nick", std::string(81, 'n')}}), "longer than 80"},
        {"an empty nickname", "POST", "/Nickname/SetNickname", With(p, {{"nick", ""}}), "is empty"},
        {"ids not JSON", "GET", "/Nickname/GetNicknames", With(p, {{"playerIds", "[a,b"}}), "not JSON"},
        {"ids an object", "GET", "/Nickname/GetNicknames", With(p, {{"playerIds", "{}"}}), "must be a list"},
        {"ids numbers", "GET", "/Nickname/GetNicknames", With(p, {{"playerIds", "[1,2]"}}), "must hold texts"},
        {"an empty id", "GET", "/Nickname/GetNicknames", With(p, {{"playerIds", R"(["a",""])"}}), "is empty"},
        {"too many ids", "GET", "/Nickname/GetNicknames", With(p, {{"playerIds", ids101}}), "at most 100"},
        {"nested ids", "GET", "/Nickname/GetNicknames", With(p, {{"playerIds", Deep(50)}}), "nests too deep"},
        {"stats not JSON", "POST", "/stats/trackMultipleStats", With(p, {{"stats", "nope"}}), "not JSON"},
        {"stats without body", "POST", "/stats/trackMultipleStats", With(p, {{"stats", "{}"}}), "body list"},
        {"a stats record not an object", "POST", "/stats/trackMultipleStats", With(p, {{"stats", R"({"body":[1]})"}}),
         "must be objects"},
        {"a stats record of no kind", "POST", "/stats/trackMultipleStats",
         With(p, {{"stats", R"({"body":[{"a":1}]})"}}), "needs a serversideId"},
        {"deep stats", "POST", "/stats/trackMultipleStats",
         With(p, {{"stats", R"({"body":[{"serversideId":"x","v":)" + Deep(20000) + "}]}"}}), "nests too deep"},
        {"too many records", "POST", "/stats/trackMultipleStats", With(p, {{"stats", records1001}}), "more than 1000"},
        {"no stats", "POST", "/stats/trackMultipleStats", p, "missing stats"},
        {"registration of nobody", "POST", "/stats/registration", {{"gamename", "g"}}, "missing playerId"},
        {"a long device name", "POST", "/stats/login", With(p, {{"device_model", std::string(129, 'd')}}),
         "longer than 128"},
        {"data not JSON", "POST", "/event/track", {{"data", "]["}}, "not JSON"},
        {"a batch not a text", "POST", "/event/track", {{"data", "[1]"}}, "must be texts"},
        {"a row without ts", "POST", "/event/track", {{"data", row(R"("sch":"s","tbl":"t","op":"insert","col":[])")}},
         "needs ts"},
        {"a row of another operation", "POST", "/event/track",
         {{"data", row(R"("ts":1,"sch":"s","tbl":"t","op":"drop","col":[])")}}, "insert, lookup or ensure"},
        {"columns not a list", "POST", "/event/track", {{"data", row(okRow + R"("col":{})")}}, "must be a list"},
        {"a column of no value", "POST", "/event/track", {{"data", row(okRow + R"("col":[{"n":"x"}])")}},
         "needs v or ref"},
        {"no feedback", "POST", "/feedback/sendFeedback", p, "missing mail_content"},
        {"a long feedback", "POST", "/feedback/sendFeedback", With(p, {{"mail_content", std::string(8001, 'f')}}),
         "longer than 8000"},
        {"no mail", "POST", "/feedback/sendFeedbackWithMail", With(p, {{"mail_content", "x"}}), "missing mail"},
        {"a long mail", "POST", "/feedback/sendFeedbackWithMail",
         With(p, {{"mail", std::string(255, 'm')}, {"mail_content", "x"}}), "longer than 254"},
        {"a word for a popup", "POST", "/policypopup/registerWindowAccept", With(p, {{"popupid", "x"}}),
         "not a whole number"},
        {"no popup", "POST", "/policypopup/registerWindowAccept", p, "missing popupid"},
        {"player data a list", "POST", "/Ranking/saveScore",
         With(p, {{"rankingId", "r"}, {"score", "1"}, {"data", "[]"}}), "object of texts"},
        {"player data numbers", "POST", "/Ranking/saveScore",
         With(p, {{"rankingId", "r"}, {"score", "1"}, {"data", R"({"a":1})"}}), "object of texts"},
        {"no leaderboard", "POST", "/Ranking/saveScore", With(p, {{"score", "1"}, {"data", "{}"}}), "missing rankingId"},
        {"a float rank", "POST", "/Ranking/getRanking", With(p, {{"rankingId", "r"}, {"fromRank", "1e9"}, {"toRank", "1"}}),
         "not a whole number"},
        {"no language", "POST", "/game/getTranslationsURL", p, "missing language"},
        {"a language with a blank", "GET", "/game/translations", {{"language", "Pol ish"}}, "must be letters"},
        {"no image", "GET", "/CrosspromoContainer/ImagePath", {}, "missing filePath"},
        {"a long image path", "GET", "/CrosspromoContainer/ImagePath", {{"filePath", std::string(257, 'i')}},
         "longer than 256"},
    };
}

TEST_F(BadInputTest, MalformedFieldsAreRefusedWithTheirReasonAndChangeNothing) {
    // Taken after SetUp, so the comparison at the end covers the rows of player a as well as
    // anything a refused request might have added.
    const auto before = GameServerTesting::Dump(server.dataFile());
    for (const Case& c : MalformedRequests()) {
        // Checks use EXPECT, so one wrong answer does not hide the cases after it. The method only
        // tells GET from the rest: any other text is sent as a POST.
        auto answer = c.method == "GET" ? client.Get(c.path, c.fields) : client.Post(c.path, c.fields);
        EXPECT_EQ(answer.status, 400) << c.name << ": " << answer.body;
        // The status alone would not do: a request refused for some other cause also gets 400, and
        // only the reason shows that the intended check was reached.
        EXPECT_NE(answer.body.find(c.reason), std::string::npos) << c.name << ": " << answer.body;
    }
    // Compared once after all cases. A difference here does not tell which request caused it; the
    // case names appear only in the failures above.
    EXPECT_EQ(GameServerTesting::Dump(server.dataFile()), before);
    EXPECT_EQ(GameServerTesting::IntegrityCheck(server.dataFile()), "ok");
}

// These requests are written byte by byte because an HTTP client would correct or refuse them
// itself. They cover lengths, chunks, line endings, header sizes and ranges; the last case is a
// valid request that must still succeed, so that the length check does not grow too strict.
TEST_F(BadInputTest, MalformedHttpIsRefusedBeforeTheBodyIsRead) {
    struct Raw {
        const char* name;
        std::string bytes;
        int status; // -1: the connection closes unanswered
        // Handed to RawExchange and set only for the body cut short, where the server must learn
        // that no more bytes will come instead of waiting for the rest of the 100 declared.
        bool endSending = false;
    };
    // Each line brings its own line ending, so a case can append further headers directly and has
    // to add the blank line that ends them. Connection: close asks the server to end the
    // connection after its reply.
    const std::string host = "Host: 127.0.0.1\r\nConnection: close\r\n";
    const std::string form = "playerId=b&gamename=g&score=5";
    // 614400 bytes, more than the server takes as a body; used once with a length and once as a
    // chunk, since a chunked body declares no total beforehand.
    const std::string big(600 * 1024, 'x');
    // One chunk as HTTP/1.1 frames it: the size in hexadecimal, a line break, the data, a line
    // break. The 29 bytes of form start with 1d, the 614400 of big with 96000. The closing chunk
    // of size 0 is left to the caller.
    auto chunk = [](const std::string& data) {
        char size[32];
        std::snprintf(size, sizeof size, "%zx\r\n", data.size());
        return size + data + "\r\n";
    };
    // The names are numbered so that no header is repeated. The two uses test separate limits: 65
    // short lines exceed the number allowed, while 20 lines of 900 letters come to about 18 KB and
    // exceed the total size, though none of them is long in itself.
    auto manyHeaders = [](int lines, size_t bytes) {
        std::string headers;
        for (int i = 0; i < lines; ++i) {
            headers += "X-Pad-" + std::to_string(i) + ": " + std::string(bytes, 'h') + "\r\n";
        }
        return headers;
    };
    // Returns one range fewer than count, because the request already holds the first: bytes=-1
    // followed by manyRanges(2700) makes 2,700 in all.
    auto manyRanges = [](int count) {
        std::string ranges;
        for (int i = 1; i < count; ++i) {
            ranges += ",-1";
        }
        return ranges;
    };
    // The first case declares a huge length but sends only the short form, so it must be refused
    // on the header alone. Differing lengths, or a length together with chunks, leave it open
    // where the body ends, so they are refused although the form itself is valid. A path of 8000
    // letters still fits the request line and gets 404, while a line of over 20000 gets 400.
    const Raw cases[] = {
        {"a declared body above the limit", "POST /GlobalRanking/AddScore HTTP/1.1\r\n" + host +
                                                "Content-Type: application/x-www-form-urlencoded\r\n"
                                                "Content-Length: 99999999999\r\n\r\n" + form,
         400},
        {"a sent body above the limit", "POST /stats/trackMultipleStats HTTP/1.1\r\n" + host +
                                            "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                                            std::to_string(big.size()) + "\r\n\r\n" + big,
         400},
        {"a chunked body above the limit", "POST /stats/trackMultipleStats HTTP/1.1\r\n" + host +
                                               "Content-Type: application/x-www-form-urlencoded\r\n"
                                               "Transfer-Encoding: chunked\r\n\r\n" + chunk(big) + "0\r\n\r\n",
         400},
        {"a line break in the path", "POST /a%0Agameserver:%20forged HTTP/1.1\r\n" + host +
                                         "Content-Length: 99999999999\r\n\r\n",
         400},
        {"a malformed length", "POST /GlobalRanking/AddScore HTTP/1.1\r\n" + host + "Content-Length: 12abc\r\n\r\n", 400},
        {"a POST without length", "POST /GlobalRanking/AddScore HTTP/1.1\r\n" + host + "\r\n" + form, 400},
        {"a body that is not a form", "POST /GlobalRanking/AddScore HTTP/1.1\r\n" + host +
                                          "Content-Type: application/json\r\nContent-Length: 2\r\n\r\n{}",
         400},
        // The client is gone before its body is complete: nothing to answer, nothing stored.
        {"a body cut short", "POST /GlobalRanking/AddScore HTTP/1.1\r\n" + host +
                                 "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 100\r\n\r\n" + form,
         -1, true},
        {"a request line too long", "GET /Time/GetTime?" + std::string(20000, 'q') + " HTTP/1.1\r\n" + host + "\r\n",
         400},
        {"a header too long", "GET /Time/GetTime HTTP/1.1\r\n" + host + "X-Pad: " + std::string(20000, 'h') + "\r\n\r\n",
         400},
        {"no request line", "\r\n\r\n", 400},
        {"a path too long for any route", "GET /" + std::string(8000, 'p') + " HTTP/1.1\r\n" + host + "\r\n", 404},
        {"no such request", "GET /Inbox/DropEverything HTTP/1.1\r\n" + host + "\r\n", 404},
        {"too many header lines", "GET /Time/GetTime HTTP/1.1\r\n" + host + manyHeaders(65, 10) + "\r\n", 431},
        {"too many header bytes", "GET /Time/GetTime HTTP/1.1\r\n" + host + manyHeaders(20, 900) + "\r\n", 431},
        {"differing lengths", "POST /GlobalRanking/AddScore HTTP/1.1\r\n" + host +
                                  "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 5\r\n"
                                  "Content-Length: " + std::to_string(form.size()) + "\r\n\r\n" + form,
         400},
        {"a length and chunks", "POST /GlobalRanking/AddScore HTTP/1.1\r\n" + host +
                                    "Content-Type: application/x-www-form-urlencoded\r\nTransfer-Encoding: chunked\r\n"
                                    "Content-Length: " + std::to_string(form.size()) + "\r\n\r\n" + chunk(form) +
                                    "0\r\n\r\n",
         400},
        {"another transfer coding", "POST /GlobalRanking/AddScore HTTP/1.1\r\n" + host +
                                        "Transfer-Encoding: gzip, chunked\r\n\r\n" + chunk(form) + "0\r\n\r\n",
         400},
        {"a line ending in LF alone", "GET /Time/GetTime HTTP/1.1\r\n" + host + "X-Odd: 1\n\r\n", 400},
        {"2,700 ranges", "GET /policy/policyOneStep HTTP/1.1\r\n" + host + "Range: bytes=-1" + manyRanges(2700) +
                             "\r\n\r\n",
         416},
        // A length repeated with the same value is read as one.
        {"the same length twice", "GET /Time/GetTime HTTP/1.1\r\n" + host + "Content-Length: 0\r\nContent-Length: 0\r\n\r\n",
         200},
    };
    const auto before = GameServerTesting::Dump(server.dataFile());
    for (const Raw& c : cases) {
        std::string reply;
        // RawExchange returns the status, or -1 when the connection closed without an answer, and
        // puts what it received into reply for the size check.
        EXPECT_EQ(GameServerTesting::RawExchange(server.port(), c.bytes, &reply, c.endSending), c.status)
            << c.name << ": " << reply;
        // A refusal is short: 2,700 ranges once made the policy page come back 2,700 times.
        EXPECT_LT(reply.size(), 2000u) << c.name;
    }
    // Several cases carry a valid score for player b, so a body that was read in spite of the
    // refusal would show up here as a new row.
    EXPECT_EQ(GameServerTesting::Dump(server.dataFile()), before);
    // A client's text never starts a log line of its own.
    for (const std::string& line : server.LogLines()) {
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    }
    // The server goes on answering.
    EXPECT_EQ(client.Get("/GlobalRanking/GetScore", Player("a")).Json()["score"], 30);
}

TEST_F(BadInputTest, SqlMetacharactersInEveryTextFieldAreKeptAsText) {
    // form puts the text into the platform and package_id too, while Player takes just the id and
    // the game name. Both name the same player and game, so what is stored through one can be read
    // through the other.
    const Pairs form = {{"playerId", evil}, {"platform", evil}, {"gamename", evil}, {"package_id", evil}};
    const Pairs player = Player(evil, evil);
    // Only free text is replaced. Scores, ts and op keep valid values, as the field checks would
    // otherwise refuse the request before it reached the database. The data of /event/track is
    // dumped twice because its outer list holds batches as texts.
    const std::vector<std::pair<std::string, Pairs>> posts = {
        {"/GlobalRanking/AddScore", With(player, {{"score", "7"}})},
        {"/Nickname/SetNickname", With(player, {{"nick", evil}})},
        {"/stats/registration", With(form, {{"device_model", evil}, {"graphic_model", evil}})},
        {"/stats/login", With(form, {{"device_model", evil}, {"graphic_model", evil}})},
        {"/stats/trackMultipleStats", With(form, {{"stats", json{{"body", {{{"serversideId", evil}}}}}.dump()}})},
        {"/event/track",
         {{"data", json::array({json::array({{{"ts", 1}, {"sch", evil}, {"tbl", evil}, {"op", "ensure"},
                                               {"col", {{{"n", evil}, {"v", evil}}}}}})
                                    .dump()})
                       .dump()}}},
        {"/feedback/sendFeedbackWithMail", With(form, {{"mail", evil}, {"mail_content", evil}})},
        {"/Ranking/saveScore", With(form, {{"rankingId", evil}, {"score", "3"}, {"data", json{{evil, evil}}.dump()}})},
        {"/game/getSettingsURL", form},
    };
    for (const auto& [path, fields] : posts) {
        auto answer = client.Post(path, fields);
        EXPECT_EQ(answer.status, 200) << path << ": " << answer.body;
    }
    // Stands apart from the list because it passes playerid and popupid as a third argument, for
    // which the pairs in posts have no room.
    auto accepted = client.Post("/policypopup/registerWindowAccept", form, {{"playerid", evil}, {"popupid", "2"}});
    EXPECT_EQ(accepted.status, 200) << accepted.body;

    // Every text comes back exactly as sent, and nothing else was touched.
    EXPECT_EQ(client.Get("/Nickname/GetNickname", player).Json(), evil);
    // Asks for the ranking of the game named by the text. The scores of player a belong to another
    // game, so a second row would mean that the text had widened the selection.
    json rows = client.Get("/GlobalRanking/GetRanking", With(player, {{"fromRank", "0"}, {"toRank", "5"}})).Json();
    ASSERT_EQ(rows.size(), 1u);
    // The ranking gives a public id in place of the one sent, so the expected value comes from the
    // server helper.
    EXPECT_EQ(rows[0]["playerId"], server.PublicId(evil));
    EXPECT_EQ(client.Get("/Inbox/MessageReceived", With(player, {{"message", evil}})).status, 200);
    // The answer maps each player id to its nickname; here both are the same text, so it is tested
    // as a key and as a value.
    EXPECT_EQ(client.Get("/Nickname/GetNicknames", With(player, {{"playerIds", json::array({evil}).dump()}})).Json(),
              json({{evil, evil}}));
    EXPECT_EQ(client.Get("/CrosspromoContainer/ImagePath", {{"filePath", evil}}).Json(), "");
    const auto file = server.dataFile();
    // Reads the tables directly, without the server's own reading code. There is no WHERE, so this
    // also shows that the logins and the registration put no row into stats.
    EXPECT_EQ(GameServerTesting::Query(file, "SELECT kind FROM stats"), (GameServerTesting::Rows{{evil}}));
    EXPECT_EQ(GameServerTesting::Query(file, "SELECT schema_name, table_name FROM tracked_events"),
              (GameServerTesting::Rows{{evil, evil}}));
    // Leaves out the feedback that SetUp stored for player a, so just the one sent with the text
    // remains.
    EXPECT_EQ(GameServerTesting::Query(file, "SELECT mail, content FROM feedback WHERE player_id <> 'a'"),
              (GameServerTesting::Rows{{evil, evil}}));
    EXPECT_EQ(GameServerTesting::Query(file, "SELECT player_id FROM policy_accepts"), (GameServerTesting::Rows{{evil}}));
    // The text names the scores table, so the old score of player a is read again to show that the
    // table and its row are still there.
    EXPECT_EQ(client.Get("/GlobalRanking/GetScore", Player("a")).Json()["score"], 30);
    EXPECT_EQ(client.Get("/Nickname/GetNickname", Player("a")).Json(), "Ann");
    EXPECT_EQ(GameServerTesting::IntegrityCheck(file), "ok");
}

} // namespace
