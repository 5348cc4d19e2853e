/*
 * Drives an inbox with two parsers, one that only records and the one for ranking results, through
 * a fake HTTP client. The fixture sets the standing replies and loads the managers; a test then
 * queues the body of a poll, asks for messages, lets frames pass and looks at three places: the
 * parsers, the inbox's own records and the requests the client saw. Those requests show whether a
 * message was confirmed to the server.
 */
#include "services/inbox/InboxManager.h"

#include "core/connection/ConnectionInfoManager.h"
#include "core/connection/WebRequestManager.h"
#include "economy/rewards/RewardData.h"
#include "engine/prefs/PreferenceStore.h"
#include "services/inbox/RankingMessageParser.h"
#include "services/rankings/RankingsManager.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/services/support/ServicesRuntime.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// The inbox's polls and what it hands to its parsers, against scripted replies of the server.
namespace {

using Inbox::InboxManager;
using Inbox::RankingMessageParser;
using Testing::FakeHttpClient;

// Notes every message it is handed.
class RecordingParser : public Inbox::InboxMessageParser {
public:
    using InboxMessageParser::InboxMessageParser;
    bool ReactOnMessage(const std::string& message) override {
        handed.push_back(message);
        return true;
    }
    std::vector<std::string> handed;
};

class InboxManagerTest : public ::testing::Test {
protected:
    // The replies are in place before the managers load, because the inbox polls on its own at the
    // start and must then find an empty list.
    InboxManagerTest() {
        http->SetReply(Url("ReceiveMessages"), FakeHttpClient::Reply("[]"));
        // Confirmations are recognised by their path alone, so one for any message is answered OK,
        // whatever its query holds.
        http->SetHandler([](const Engine::HttpRequest& request) {
            return request.url.find("/Inbox/MessageReceived?") != std::string::npos
                       ? FakeHttpClient::Reply("OK")
                       : FakeHttpClient::Reply("", 404);
        });
        CoreTesting::LoadManagers([&](Engine::GameObject* container) {
            CoreTesting::AddManager<Common::Managers::ConnectionInfoManager>(container)->gameName =
                "crystals";
            CoreTesting::AddManager<WebRequestManager>(container);
            auto* rankings = CoreTesting::AddManager<Rankings::RankingsManager>(container);
            // A single reward is registered, so a result that names index 0 has one to grant and a
            // result that names index 7 has none.
            rankings->availableRewards = {{{std::make_shared<Rewards::RewardData>()}}};
            inbox = CoreTesting::AddManager<InboxManager>(container);
            recorder = std::make_shared<RecordingParser>("recorder");
            recorder->requiredMessagePrefix = "note";
            results = std::make_shared<RankingMessageParser>("results");
            results->requiredMessagePrefix = "ranking.result";
            inbox->messageParsers = {recorder, results};
        });
    }
    // The complete address with its query, as the scripted replies are filed under it. The game
    // name must match the one given to the ConnectionInfoManager in the constructor, or the
    // inbox's requests would miss these replies.
    static std::string Url(const std::string& method) {
        return ServicesTesting::serverUrl + "Inbox/" + method +
               "?platform=android&gamename=crystals&playerId=test-device";
    }
    // Looks only for the path, so the query does not matter. The "?" in the search text keeps out
    // a method whose name merely begins with the one asked for. Each comparison adds 0 or 1.
    size_t RequestsTo(const std::string& method) const {
        size_t count = 0;
        for (const auto& request : http->requests()) {
            count += request.url.find("/Inbox/" + method + "?") != std::string::npos;
        }
        return count;
    }
    // The reply is queued before the request goes out, and the direct call spares the test the
    // wait for the timer. The two frames give the answer time to arrive and be handled.
    void Poll(const std::string& reply) {
        http->QueueReply(Url("ReceiveMessages"), FakeHttpClient::Reply(reply));
        inbox->ReceiveMessages();
        runtime.test.Frames(2);
    }

    // Order matters: the runtime is built from the folder's path and `http` is taken from the
    // runtime.
    Testing::TempFolder data;
    ServicesTesting::ServicesRuntime runtime{data.path()};
    FakeHttpClient* http = runtime.http;
    InboxManager* inbox = nullptr;
    std::shared_ptr<RecordingParser> recorder;
    std::shared_ptr<RankingMessageParser> results;
};

TEST_F(InboxManagerTest, PollsAtStartAndThenEvery45SecondsOfRealTime) {
    runtime.test.Frame();
    EXPECT_EQ(RequestsTo("ReceiveMessages"), 1u);
    // 44 steps of one second stay short of the interval; the next two pass 45, and the 45 after
    // that pass 90.
    runtime.test.Frames(44, 1);
    EXPECT_EQ(RequestsTo("ReceiveMessages"), 1u);
    runtime.test.Frames(2, 1);
    EXPECT_EQ(RequestsTo("ReceiveMessages"), 2u);
    runtime.test.Frames(45, 1);
    EXPECT_EQ(RequestsTo("ReceiveMessages"), 3u);
}

TEST_F(InboxManagerTest, EachMessageGoesOnceToTheParsersOfItsPrefixAndOthersAreRememberedOnly) {
    Poll("[]");
    // A body that is not a list must neither throw nor stop the polls that follow.
    Poll("not a list");
    Poll(R"(["note;1", "other;2"])");
    // "note;1" comes a second time and is not handed over again, while "note;3" is new. "other;2"
    // has no parser here, yet it is remembered in its place by order of arrival.
    Poll(R"(["note;1", "note;3"])");
    EXPECT_EQ(recorder->handed, (std::vector<std::string>{"note;1", "note;3"}));
    EXPECT_EQ(inbox->MessagesAlreadyReceived(), (std::vector<std::string>{"note;1", "other;2", "note;3"}));
    // The recorder returned true for its messages, and even so nothing is confirmed: handing a
    // message to a parser is not enough for that.
    EXPECT_EQ(RequestsTo("MessageReceived"), 0u);
}

// A result the game cannot read stays on the server and is logged once however often it comes.
TEST_F(InboxManagerTest, AResultThatCannotBeReadStaysOnTheServerAndIsLoggedOnce) {
    Testing::LogCapture log;
    // The first message has three fields where four are needed. The second has enough fields, but
    // its reward index is 7 and the fixture holds one reward.
    Poll(R"(["ranking.result;daily;3", "ranking.result;daily;0;7;x"])");
    Poll(R"(["ranking.result;daily;3", "ranking.result;daily;0;7;x"])");
    size_t logged = 0;
    for (const std::string& error : log.Texts(Engine::LogLevel::Error)) {
        // rfind with position 0 can match only at the beginning, which makes it a test for the
        // prefix.
        logged += error.rfind("Inbox: a message that cannot be read", 0) == 0;
    }
    EXPECT_EQ(logged, 2u) << "one line for each of the two";
    EXPECT_EQ(results->Waiting(), 0u);
    EXPECT_EQ(RequestsTo("MessageReceived"), 0u);
}

// Granted on an earlier start but not yet confirmed (a kill came between): confirmed again and
// nothing shown; the server's answer clears the record.
TEST_F(InboxManagerTest, AResultGrantedAlreadyIsOnlyConfirmedAgain) {
    // Stands for the grant of the earlier start: the record exists before the message is polled.
    inbox->RecordClaimed("ranking.result;global;2;0;global.9");
    Poll(R"(["ranking.result;global;2;0;global.9"])");
    EXPECT_EQ(results->Waiting(), 0u);
    EXPECT_EQ(RequestsTo("MessageReceived"), 1u);
    EXPECT_FALSE(inbox->WasClaimed("ranking.result;global;2;0;global.9"));
    // The only record is gone, and the preference key goes with it instead of staying behind with
    // an empty list.
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(InboxManager::ClaimedKey));
}

TEST(RankingMessageParserTest, TheFieldsOfAResult) {
    struct Case {
        const char* message;
        const char* ranking;
        int32_t rank;
        int32_t reward;
    };
    // The rows show the leniency of the reader: "daily" counts in any case and inside a longer
    // name, every other name here means the global ranking, a field that is no number becomes 0,
    // and fields after the reward are ignored.
    for (const Case& row : {Case{"ranking.result;DAILY;4;2", "daily.ranking", 4, 2},
                            Case{"ranking.result;my Daily one;0;1;daily.77;more", "daily.ranking", 0, 1},
                            Case{"ranking.result;global;12;x", "global.ranking", 12, 0},
                            Case{"ranking.result;weekly;-;3", "global.ranking", 0, 3}}) {
        auto read = RankingMessageParser::Read(row.message);
        // An assertion that ends the test, since the lines below dereference the result.
        ASSERT_TRUE(read) << row.message;
        EXPECT_EQ(read->rankingKey, row.ranking) << row.message;
        EXPECT_EQ(read->rankReached, row.rank) << row.message;
        EXPECT_EQ(read->rewardIndex, row.reward) << row.message;
    }
    // Without the field for the reward there is no result at all, unlike a field that is present
    // but not a number.
    EXPECT_FALSE(RankingMessageParser::Read("ranking.result;daily;1"));
}

} // namespace
