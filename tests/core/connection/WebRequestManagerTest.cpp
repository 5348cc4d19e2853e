/*
 * Checks the manager's GET and POST calls against a fake game server, above all how failed
 * attempts are repeated. Every failed attempt calls the error callback and logs one error, so a
 * single call can produce several events before it succeeds or gives up. Pump therefore waits for
 * a number of events, not for the end of a call. The tests then compare the events, the requests
 * the server received and the log.
 */
#include "core/connection/WebRequestManager.h"

#include "tests/core/support/ConnectionServices.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Testing::FakeGameServer;
using Testing::FakeReply;

// The manager talks to a game server on loopback, given as the engine's server address.
class WebRequestManagerTest : public ::testing::Test {
protected:
    static Engine::RuntimeConfig Config(const FakeGameServer& server) {
        Engine::RuntimeConfig config;
        config.persistentPreferences = false;
        config.serverUrl = server.BaseUrl();
        return config;
    }

    // Callbacks that write what happened into `events`.
    WebRequestManager::OnSuccess Success() {
        return [this](const std::string& text) { events.push_back("success " + text); };
    }
    WebRequestManager::OnError Error() {
        return [this] { events.push_back("error"); };
    }
    // Returns once at least eventCount events are there. Events are not cleared, so the number
    // counts from the start of the test.
    bool Pump(size_t eventCount) {
        return Testing::PumpUntil(test, [&] { return events.size() >= eventCount; });
    }

    FakeGameServer server; // outlives the runtime
    Testing::TestRuntime test{Config(server)};
    Testing::LogCapture log;
    WebRequestManager* requests = CoreTesting::BuildConnectionServices().requests;
    std::vector<std::string> events;
};

TEST_F(WebRequestManagerTest, AGetWithoutParametersHasNoQuery) {
    server.SetReply("/Time/GetTime", {200, "1700000000"});
    EXPECT_EQ(requests->homeUrl, server.BaseUrl());
    requests->Get("Time", "GetTime", {}, Success(), Error());
    ASSERT_TRUE(Pump(1));
    EXPECT_EQ(events, std::vector<std::string>{"success 1700000000"});
    auto received = server.RequestsTo("/Time/GetTime");
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "GET");
    // The raw target shows that an empty parameter list leaves no trailing question mark.
    EXPECT_EQ(received[0].target, "/Time/GetTime");
}

TEST_F(WebRequestManagerTest, QueryValuesAreEncoded) {
    const RequestParameters parameters = {{"a", "1"}, {"name", "a b&c=d"}};
    // A space becomes %20, and the ampersand and equals sign inside the value are escaped so that
    // they cannot be taken for separators. The server's decoded query below has to give back the
    // original pairs.
    EXPECT_EQ(WebRequestManager::ParametersToString(parameters), "a=1&name=a%20b%26c%3Dd");
    server.SetReply("/Nickname/GetNickname", {200, "\"x\""});
    requests->Get("Nickname", "GetNickname", parameters, Success(), Error());
    ASSERT_TRUE(Pump(1));
    auto received = server.RequestsTo("/Nickname/GetNickname");
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].target, "/Nickname/GetNickname?a=1&name=a%20b%26c%3Dd");
    EXPECT_EQ(received[0].query, parameters);
}

TEST_F(WebRequestManagerTest, FourFailuresThenASuccessTakeFiveAttempts) {
    // The queued replies are used up first, one per attempt, and then the fixed reply applies:
    // 500, 503, 404 and 500 fail, and the fifth attempt gets the 200.
    server.QueueReplies("/Inbox/ReceiveMessages", {{500}, {503}, {404}, {500}});
    server.SetReply("/Inbox/ReceiveMessages", {200, "[]"});
    requests->Get("Inbox", "ReceiveMessages", {{"playerId", "p1"}}, Success(), Error());
    ASSERT_TRUE(Pump(5));
    // Further frames give an unwanted sixth attempt time to show up before the counts are
    // compared.
    test.Frames(10);
    EXPECT_EQ(events, (std::vector<std::string>{"error", "error", "error", "error", "success []"}));
    EXPECT_EQ(server.RequestsTo("/Inbox/ReceiveMessages").size(), 5u);
    EXPECT_EQ(log.Texts(Engine::LogLevel::Error).size(), 4u);
}

TEST_F(WebRequestManagerTest, FiveServerErrorsGiveFiveErrorsAndNoMoreAttempts) {
    server.SetReply("/Ranking/GetRanking", {500, "down"});
    // No attempt count is passed, so this shows the default of five.
    requests->Get("Ranking", "GetRanking", {{"gamename", "g"}}, Success(), Error());
    ASSERT_TRUE(Pump(5));
    test.Frames(10);
    EXPECT_EQ(events, std::vector<std::string>(5, "error"));
    EXPECT_EQ(server.RequestsTo("/Ranking/GetRanking").size(), 5u);
    // The log text is compared whole, including the address with its query and the two spaces
    // before the status line.
    const std::string text = "get request url: " + server.BaseUrl() +
                             "Ranking/GetRanking?gamename=g , error:  HTTP/1.1 500 Internal Server Error";
    EXPECT_EQ(log.Texts(Engine::LogLevel::Error), std::vector<std::string>(5, text));
}

TEST_F(WebRequestManagerTest, APostSendsOneFieldPerParameterAndLogsItsFailures) {
    server.SetReply("/Nickname/SetNickname", {503});
    const RequestParameters parameters = {{"playerId", "p1"}, {"nickname", "Tom & Jerry"}};
    // The last argument limits the attempts to two, the first one included, so two 503 replies end
    // the call.
    requests->Post("Nickname", "SetNickname", parameters, Success(), Error(), 2);
    ASSERT_TRUE(Pump(2));
    test.Frames(10);
    EXPECT_EQ(events, std::vector<std::string>(2, "error"));
    auto received = server.RequestsTo("/Nickname/SetNickname");
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].method, "POST");
    // The body holds the given parameters and nothing else; the ampersand in the nickname arrives
    // intact. Only the first attempt's form is compared.
    EXPECT_EQ(received[0].form, parameters);
    const std::string text =
        "POST url: " + server.BaseUrl() + "Nickname/SetNickname  ERROR: HTTP/1.1 503 Service Unavailable";
    EXPECT_EQ(log.Texts(Engine::LogLevel::Error), std::vector<std::string>(2, text));
}

} // namespace
