#include "engine/net/CurlHttpClient.h"

#include "engine/net/WWWForm.h"
#include "engine/net/WebRequest.h"
#include "engine/time/Time.h"
#include "tests/support/LoopbackPort.h"
#include "tests/support/TestRuntime.h"

#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <httplib.h>
#include <mutex>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <vector>
#include <unistd.h>

using namespace Engine;

namespace {

// An HTTP server on a free loopback port, answering from its own threads until destroyed.
class LoopbackServer {
public:
    LoopbackServer() {
        server_.set_tcp_nodelay(true);
        server_.Get("/text", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("X-Reply", "yes");
            res.set_content("plain text", "text/plain");
        });
        server_.Get("/target", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.target, "text/plain");
        });
        server_.Get("/port", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(std::to_string(req.remote_port), "text/plain");
        });
        server_.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
            std::string fields = req.get_header_value("Content-Type") + "\n";
            for (const auto& [name, value] : req.params) {
                fields += name + "=" + value + "\n";
            }
            res.set_content(fields, "text/plain");
        });
        server_.Post("/json", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("Content-Type") + "|" + req.get_header_value("X-Api-Key") +
                                "|" + req.body,
                            "text/plain");
        });
        server_.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.status = std::stoi(req.matches[1]);
            res.set_content("body of " + std::string(req.matches[1]), "text/plain");
        });
        server_.Get("/moved",
                    [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/text"); });
        server_.Get("/moved-out", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("ftp://127.0.0.1/x");
        });
        server_.Get("/late", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20)); // a distant server
            res.set_content("late but there", "text/plain");
        });
        // Bodies made as they are sent: of the given length, or endless.
        server_.Get(R"(/bytes/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content_provider(std::stoul(req.matches[1]), "text/plain",
                                     [](size_t, size_t length, httplib::DataSink& sink) {
                                         const std::string chunk(std::min<size_t>(length, 64 * 1024), 'x');
                                         return sink.write(chunk.data(), chunk.size());
                                     });
        });
        server_.Get("/endless", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
                const std::string chunk(64 * 1024, 'x');
                return sink.write(chunk.data(), chunk.size());
            });
        });
        server_.Get(R"(/headers/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            for (int i = 0; i < std::stoi(req.matches[1]); ++i) {
                res.set_header("X-Filler-" + std::to_string(i), std::string(100, 'h'));
            }
            res.set_content("small", "text/plain");
        });
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            ++arrived_;
            released_.wait(lock, [this] { return release_; });
            res.set_content("late", "text/plain");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // A stop before the loop runs would be missed.
        while (!server_.is_running()) {
            std::this_thread::yield();
        }
    }
    ~LoopbackServer() {
        {
            std::lock_guard lock(mutex_);
            release_ = true;
        }
        released_.notify_all();
        server_.stop();
        thread_.join();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // The requests for "/slow" that have come in; they wait until Release.
    int Arrived() {
        std::lock_guard lock(mutex_);
        return arrived_;
    }
    void Release() {
        {
            std::lock_guard lock(mutex_);
            release_ = true;
        }
        released_.notify_all();
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
    int arrived_ = 0;
};

class CurlHttpClientTest : public ::testing::Test {
protected:
    // The reply comes over a real socket from the server's thread, so it takes real time: before
    // each frame the runtime's pacer waits (a bounded time) for the transfers in flight, as a
    // --fast run does.
    void SendAndWait(const WebRequestPtr& request) {
        request->SendWebRequest();
        for (int i = 0; i < 5000 && !request->isDone(); ++i) {
            test.runtime().pacer().WaitForInFlightIo();
            test.Frame();
        }
        ASSERT_TRUE(request->isDone()) << request->url();
    }

    LoopbackServer server; // outlives the runtime and its client
    Testing::TestRuntime test;
};

TEST_F(CurlHttpClientTest, GetsTextWithHeadersAndReusesTheConnection) {
    WebRequestPtr request = WebRequest::Get(server.Url("/text"));
    SendAndWait(request);
    EXPECT_EQ(request->result(), WebRequest::Result::Success);
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->text(), "plain text");
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->GetResponseHeader("x-reply"), "yes");

    WebRequestPtr first = WebRequest::Get(server.Url("/port"));
    SendAndWait(first);
    WebRequestPtr second = WebRequest::Get(server.Url("/port"));
    SendAndWait(second);
    EXPECT_EQ(first->text(), second->text()); // same client port: one pooled connection
}

// Requests made together share a few connections instead of opening one each, so that a server
// with a thread per open connection is not taken whole by one game starting its services: with
// every answer held back, only four requests reach the server; the others follow once answers
// come.
TEST_F(CurlHttpClientTest, AtMostFourRequestsAreAtTheServerAtOnce) {
    std::vector<WebRequestPtr> requests;
    for (int i = 0; i < 10; ++i) {
        requests.push_back(WebRequest::Get(server.Url("/slow")));
        requests.back()->SendWebRequest();
    }
    for (int i = 0; i < 200 && server.Arrived() < CurlHttpClient::maximumConnectionsPerHost; ++i) {
        test.runtime().pacer().WaitForInFlightIo();
        test.Frame();
    }
    for (int i = 0; i < 5; ++i) {
        test.runtime().pacer().WaitForInFlightIo();
        test.Frame();
    }
    EXPECT_EQ(server.Arrived(), CurlHttpClient::maximumConnectionsPerHost);
    server.Release();
    auto allDone = [&] {
        return std::all_of(requests.begin(), requests.end(), [](const auto& request) { return request->isDone(); });
    };
    for (int i = 0; i < 5000 && !allDone(); ++i) {
        test.runtime().pacer().WaitForInFlightIo();
        test.Frame();
    }
    ASSERT_TRUE(allDone());
    for (const auto& request : requests) {
        EXPECT_EQ(request->result(), WebRequest::Result::Success);
    }
    EXPECT_EQ(server.Arrived(), 10);
}

TEST_F(CurlHttpClientTest, PostsFormsAndJson) {
    WWWForm form;
    form.AddField("playerId", "p1");
    form.AddField("query", "a&b=c d");
    form.AddField("name", "Zoë");
    WebRequestPtr post = WebRequest::Post(server.Url("/form"), form);
    SendAndWait(post);
    EXPECT_EQ(post->text(), "application/x-www-form-urlencoded\nname=Zoë\nplayerId=p1\nquery=a&b=c d\n");

    WebRequestPtr json = WebRequest::PostJson(server.Url("/json"), R"({"a":1})", {{"X-Api-Key", "k1"}});
    SendAndWait(json);
    EXPECT_EQ(json->result(), WebRequest::Result::Success);
    EXPECT_EQ(json->text(), R"(application/json|k1|{"a":1})");
}

TEST_F(CurlHttpClientTest, ErrorStatusesKeepCodeAndBody) {
    WebRequestPtr missing = WebRequest::Get(server.Url("/status/404"));
    WebRequestPtr broken = WebRequest::Get(server.Url("/status/500"));
    broken->SendWebRequest();
    SendAndWait(missing);
    SendAndWait(broken);
    EXPECT_EQ(missing->result(), WebRequest::Result::ProtocolError);
    EXPECT_EQ(missing->responseCode(), 404);
    EXPECT_EQ(missing->text(), "body of 404");
    EXPECT_EQ(missing->error(), "HTTP/1.1 404 Not Found");
    EXPECT_EQ(broken->result(), WebRequest::Result::ProtocolError);
    EXPECT_EQ(broken->responseCode(), 500);
    EXPECT_EQ(broken->text(), "body of 500");
    EXPECT_EQ(broken->error(), "HTTP/1.1 500 Internal Server Error");
}

TEST_F(CurlHttpClientTest, TransportFailuresAreConnectionErrors) {
    WebRequestPtr refused = WebRequest::Get("http://127.0.0.1:" + std::to_string(Testing::ClosedLoopbackPort()) + "/");
    SendAndWait(refused);
    EXPECT_EQ(refused->result(), WebRequest::Result::ConnectionError);
    EXPECT_EQ(refused->responseCode(), 0);
    EXPECT_TRUE(refused->error().starts_with("Cannot connect to destination host: ")) << refused->error();

    WebRequestPtr slow = WebRequest::Get(server.Url("/slow"));
    slow->timeoutSeconds = 0.2;
    SendAndWait(slow);
    EXPECT_EQ(slow->result(), WebRequest::Result::ConnectionError);
    EXPECT_TRUE(slow->error().starts_with("Request timeout: ")) << slow->error();

    WebRequestPtr malformed = WebRequest::Get("http://");
    SendAndWait(malformed);
    EXPECT_EQ(malformed->result(), WebRequest::Result::ConnectionError);
    EXPECT_TRUE(malformed->error().starts_with("Malformed URL: ")) << malformed->error();
}

// A hostile or broken server cannot make the game hold more than a bounded reply.
TEST_F(CurlHttpClientTest, RepliesPastTheBoundFailWithoutTheirBody) {
    const size_t bound = HttpClient::maximumBodyBytes;
    struct Case {
        std::string path;
        bool accepted;
    };
    for (const Case& c :
         {Case{"/bytes/" + std::to_string(bound), true}, Case{"/bytes/" + std::to_string(bound + 1), false},
          Case{"/bytes/" + std::to_string(50 * 1024 * 1024), false}, Case{"/endless", false},
          Case{"/headers/100", true}, Case{"/headers/1000", false}}) {
        SCOPED_TRACE(c.path);
        WebRequestPtr request = WebRequest::Get(server.Url(c.path));
        SendAndWait(request);
        if (c.accepted) {
            EXPECT_EQ(request->result(), WebRequest::Result::Success) << request->error();
            EXPECT_LE(request->text().size(), bound);
        } else {
            EXPECT_EQ(request->result(), WebRequest::Result::ConnectionError);
            EXPECT_TRUE(request->error().starts_with("Reply too large: ")) << request->error();
            EXPECT_TRUE(request->text().empty());
        }
    }
}

TEST_F(CurlHttpClientTest, FollowsRedirectsOnlyToHttp) {
    WebRequestPtr moved = WebRequest::Get(server.Url("/moved"));
    SendAndWait(moved);
    EXPECT_EQ(moved->result(), WebRequest::Result::Success);
    EXPECT_EQ(moved->responseCode(), 200);
    EXPECT_EQ(moved->text(), "plain text");
    EXPECT_EQ(moved->GetResponseHeader("X-Reply"), "yes");

    WebRequestPtr out = WebRequest::Get(server.Url("/moved-out"));
    SendAndWait(out);
    EXPECT_EQ(out->result(), WebRequest::Result::ConnectionError);
    EXPECT_TRUE(out->error().starts_with("Unsupported protocol: ")) << out->error();
}

TEST_F(CurlHttpClientTest, SpacesInTheAddressAreEncoded) {
    WebRequestPtr request = WebRequest::Get(server.Url("/target?a=1&b=x y&c=é"));
    SendAndWait(request);
    EXPECT_EQ(request->text(), "/target?a=1&b=x+y&c=%c3%a9");
}

// Fixed frames run far faster than the server answers; each waits for the reply in flight first,
// so it arrives after a frame or two of game time instead of hundreds.
TEST(CurlHttpClientFixedFramesTest, ASlowishReplyArrivesWithinAFewFrames) {
    LoopbackServer server;
    Engine::RuntimeConfig config;
    config.persistentPreferences = false;
    config.pacing.mode = FramePacing::Mode::FixedFrames;
    Runtime runtime(config);
    WebRequestPtr request = WebRequest::Get(server.Url("/late"));
    request->SendWebRequest();
    int frames = 0;
    while (!request->isDone() && frames < 1000) {
        runtime.pacer().WaitForFrame();
        runtime.Step();
        ++frames;
    }
    EXPECT_EQ(request->text(), "late but there");
    EXPECT_LE(frames, 4);
    EXPECT_NEAR(Time::realtimeSinceStartup(), frames / 60.0, 1e-6); // game clock: whole frames only
}

// A fixed-frames run waits for an unanswered request a quarter of a second in all, not at every
// frame: after that the frames run on without waiting, and the reply, once it comes, is still
// taken in.
TEST_F(CurlHttpClientTest, AnUnansweredRequestIsWaitedForAQuarterOfASecondInAll) {
    WebRequestPtr request = WebRequest::Get(server.Url("/slow"));
    request->SendWebRequest();
    for (int i = 0; i < 200 && server.Arrived() < 1; ++i) {
        test.runtime().pacer().WaitForInFlightIo();
        test.Frame();
    }
    ASSERT_EQ(server.Arrived(), 1);
    // Each wait is at most 50 ms: six are past the budget whatever the machine's speed.
    for (int i = 0; i < 6; ++i) {
        test.runtime().pacer().WaitForInFlightIo();
        test.Frame();
    }
    EXPECT_FALSE(Http().HasInFlight()) << "no longer waited for";
    EXPECT_FALSE(request->isDone());
    server.Release();
    // The frames no longer wait, so they are bounded by wall time: a count of them can run out
    // before a loaded machine has carried the reply over.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!request->isDone() && std::chrono::steady_clock::now() < giveUp) {
        test.runtime().pacer().WaitForInFlightIo();
        test.Frame();
    }
    EXPECT_EQ(request->result(), WebRequest::Result::Success) << "the reply still arrives";
}

TEST_F(CurlHttpClientTest, DroppedRequestIsAbandoned) {
    WebRequestPtr request = WebRequest::Get(server.Url("/slow"));
    AsyncOperationPtr operation = request->SendWebRequest();
    test.Frames(3);
    request.reset();
    EXPECT_TRUE(operation->isDone());
    test.Frames(3);
}

} // namespace
