/*
 * Sends real requests to a fake game server and checks what the server received and which callback
 * ran. Both callbacks write a line into the shared events list, and Pump runs frames until that
 * list is no longer empty. A test that sends more than once must therefore clear the list before
 * each send, or Pump would return on the old entry. While a request runs, a root object in the
 * active scene stands for it, and the tests find it by name.
 */
#include "core/connection/SimpleRequestMaker.h"

#include "engine/scenes/SceneManager.h"
#include "tests/core/support/ConnectionServices.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/TestRuntime.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Testing::FakeGameServer;
using Fields = std::vector<std::pair<std::string, std::string>>;

class SimpleRequestMakerTest : public ::testing::Test {
protected:
    // Takes the address from the running server, so the server must be constructed before the
    // runtime.
    static Engine::RuntimeConfig Config(const FakeGameServer& server) {
        Engine::RuntimeConfig config;
        config.persistentPreferences = false;
        config.serverUrl = server.BaseUrl();
        config.device.deviceUniqueIdentifier = "5e1f0c";
        config.device.identifier = "com.example.crystalarena";
        return config;
    }
    // Names of the root objects in the active scene, read anew on each call because request
    // objects come and go.
    static std::vector<std::string> RootNames() {
        std::vector<std::string> names;
        for (Engine::GameObject* object : Engine::SceneManager::GetActiveScene()->GetRootGameObjects()) {
            names.push_back(object->GetName());
        }
        return names;
    }

    // Records status and body in one string, such as "success 200 top", so a single comparison
    // covers the callback, the code and the text.
    SimpleRequestMaker::OnSuccess Success() {
        return [this](const Engine::WebRequestPtr& request) {
            events.push_back("success " + std::to_string(request->responseCode()) + " " + request->text());
        };
    }
    SimpleRequestMaker::OnError Error() {
        return [this](const std::string& error) { events.push_back("error " + error); };
    }
    bool Pump() {
        return Testing::PumpUntil(test, [&] { return !events.empty(); });
    }

    // Members are built in this order and destroyed in reverse: the server comes first because the
    // runtime's configuration needs its address, and it outlives the runtime that talks to it.
    FakeGameServer server;
    Testing::TestRuntime test{Config(server)};
    CoreTesting::ConnectionServices services = CoreTesting::BuildConnectionServices("crystal-arena");
    std::vector<std::string> events;
    const Fields common = {{"playerId", "5e1f0c"},
                           {"platform", "android"},
                           {"gamename", "crystal-arena"},
                           {"package_id", "com.example.crystalarena"}};
};

TEST_F(SimpleRequestMakerTest, RequestsCarryTheCommonFormUnlessForcedToPlainGets) {
    struct Case {
        std::string name;
        std::function<void()> send;
        std::string objectName;
        std::string method;
        Fields query;
        Fields form;
    };
    // The ampersand would split the value in two if it were sent unencoded, so getting "a&b" back
    // shows that it was encoded on the way out.
    const RequestParameters parameters = {{"id", "a&b"}};
    const Case cases[] = {
        {"form",
         [&] {
             SimpleRequestMaker::MakeRequest(server.BaseUrl(), "Ranking/getRanking", parameters, Success(),
                                             Error());
         },
         "Request:Ranking/getRanking", "POST", parameters, common},
        {"no form",
         [&] {
             // The last argument forces the plain GET: the parameters stay in the query as before,
             // but the common form is gone.
             SimpleRequestMaker::MakeRequest(server.BaseUrl(), "Ranking/getRanking", parameters, Success(),
                                             Error(), true);
         },
         "Request:Ranking/getRanking",
         "GET",
         parameters,
         {}},
        {"post with data",
         [&] {
             SimpleRequestMaker::MakePost(server.BaseUrl(), "Ranking/getRanking", parameters, "{\"x\":1}",
                                          Success(), Error());
         },
         "Post:" + server.BaseUrl() + "Ranking/getRanking",
         "POST",
         {},
         [&] {
             Fields fields = common;
             // MakePost puts the parameters into the body, after the common fields and before
             // data, and leaves the query empty. Its object is named after the whole URL, where
             // MakeRequest uses only the path.
             fields.insert(fields.end(), {{"id", "a&b"}, {"data", "{\"x\":1}"}});
             return fields;
         }()},
    };
    server.SetReply("/Ranking/getRanking", {200, "top"});
    for (const Case& c : cases) {
        events.clear();
        // The server keeps its requests across the cases, so each case checks that the count grew
        // by exactly one.
        size_t before = server.Requests().size();
        c.send();
        // Looked up before any frame runs, while the request is still under way and its object
        // must exist.
        std::vector<std::string> names = RootNames();
        EXPECT_NE(std::find(names.begin(), names.end(), c.objectName), names.end()) << c.name;
        ASSERT_TRUE(Pump()) << c.name;
        EXPECT_EQ(events, std::vector<std::string>{"success 200 top"}) << c.name;
        auto received = server.Requests();
        ASSERT_EQ(received.size(), before + 1) << c.name;
        EXPECT_EQ(received.back().method, c.method) << c.name;
        EXPECT_EQ(received.back().query, c.query) << c.name;
        EXPECT_EQ(received.back().form, c.form) << c.name;
        // The request's object is gone once the request has ended.
        test.Frame();
        names = RootNames();
        EXPECT_EQ(std::find(names.begin(), names.end(), c.objectName), names.end()) << c.name;
    }
}

TEST_F(SimpleRequestMakerTest, AnErrorStatusIsAFailureForBothKinds) {
    // The two calls cover the path with parameters and the ready-made form with a full URL. No
    // reply is set for this path, so the server answers 404.
    const std::function<void()> sends[] = {
        [&] { SimpleRequestMaker::MakeRequest(server.BaseUrl(), "missing", {}, Success(), Error()); },
        [&] { SimpleRequestMaker::MakePost(server.Url("missing"), Engine::WWWForm(), Success(), Error()); },
    };
    for (const auto& send : sends) {
        events.clear();
        send();
        ASSERT_TRUE(Pump());
        EXPECT_EQ(events, std::vector<std::string>{"error HTTP/1.1 404 Not Found"});
    }
}

TEST_F(SimpleRequestMakerTest, PingReportsWhetherTheServerAnswered) {
    std::vector<bool> pings;
    auto onPing = [&](bool answered) { pings.push_back(answered); };
    server.SetReply("/", {200, "pong"});
    services.connection->Ping(onPing);
    // Waiting for the first result before changing the reply keeps the two pings apart; the 500
    // below then belongs to the second, which reports false although a reply came.
    ASSERT_TRUE(Testing::PumpUntil(test, [&] { return pings.size() == 1; }));
    server.SetReply("/", {500});
    services.connection->Ping(onPing);
    ASSERT_TRUE(Testing::PumpUntil(test, [&] { return pings.size() == 2; }));
    EXPECT_EQ(pings, (std::vector<bool>{true, false}));
    auto received = server.RequestsTo("/");
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].form, common);
}

} // namespace
