#pragma once

#include "tests/support/TestRuntime.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
}

namespace Testing {

// One scripted answer of the fake game server.
struct FakeReply {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
};

// One request as the fake game server received it.
struct RecordedRequest {
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    std::string method; // "GET", "POST"
    std::string target; // as sent: path and query, still encoded
    std::string path;   // decoded, without the query: "/Time/GetTime"
    Pairs query;        // decoded, in the order sent
    Pairs form;         // fields of an application/x-www-form-urlencoded body, decoded, in order
    Pairs headers;      // as received (httplib's pseudo-headers left out)
    std::string body;   // raw

    // The first header of that name (any case), or "".
    std::string Header(const std::string& name) const;
};

// A game server on 127.0.0.1 for tests, on a port the system picks, answering GET and POST from
// its own threads (TCP_NODELAY, so neither the status/header block nor the body waits for the
// other). It starts in the constructor and stops in the destructor.
//
//     Testing::FakeGameServer server;
//     server.SetReply("/game/getSettingsURL", {200, server.Url("settings.json")});
//     server.QueueReplies("/Time/GetTime", {{500}, {500}, {200, "1700000000"}});
//     ... request server.BaseUrl() + "Time/GetTime" and pump frames with PumpUntil ...
//     server.RequestsTo("/Time/GetTime").size();  // 3
//
// A path answers with its queued replies first (each once, in order), then with its standing
// reply, else 404 with an empty body. Paths are given with or without their leading "/".
class FakeGameServer {
public:
    FakeGameServer();
    ~FakeGameServer();
    FakeGameServer(const FakeGameServer&) = delete;
    FakeGameServer& operator=(const FakeGameServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:<port>/": a base address that callers append paths to.
    std::string BaseUrl() const;
    // BaseUrl() followed by the path (without its leading "/").
    std::string Url(const std::string& path) const;

    // The reply to every request for the path once its queued replies are used up.
    void SetReply(const std::string& path, FakeReply reply);
    // Replies served once each, in order, before the standing reply.
    void QueueReplies(const std::string& path, std::vector<FakeReply> replies);
    // Every answer leaves this much wall time after its request came in, like a distant server.
    void SetReplyDelay(std::chrono::milliseconds delay);

    // Every request received so far, in arrival order.
    std::vector<RecordedRequest> Requests() const;
    std::vector<RecordedRequest> RequestsTo(const std::string& path) const;

private:
    FakeReply Answer(RecordedRequest request);
    std::chrono::milliseconds ReplyDelay() const;

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::map<std::string, FakeReply> replies_;
    std::map<std::string, std::vector<FakeReply>> queued_;
    std::vector<RecordedRequest> requests_;
    std::chrono::milliseconds delay_{0};
};

// Steps frames of `frameSeconds` (0: the clocks stand still) until `done` answers true, letting
// the requests in flight before each frame arrive first (the runtime's pacer waits for them, a
// bounded time); gives up after `maxFrames` frames. Answers whether `done` became true. Only for
// tests that talk to a real loopback server: scripted clients (Testing::FakeHttpClient) need no
// waiting.
bool PumpUntil(TestRuntime& test, const std::function<bool()>& done, int maxFrames = 5000,
               double frameSeconds = 0);

} // namespace Testing
