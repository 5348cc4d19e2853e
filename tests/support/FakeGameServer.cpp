/*
 * Runs an httplib server on a background thread and answers from scripted replies. The handler
 * turns each request into a RecordedRequest and passes it to Answer, which records it and picks
 * the reply; the handler then waits out the delay and fills in the response. Tests script and
 * inspect from their own thread, so mutex_ guards the replies, the queues, the records and the
 * delay. PumpUntil joins the two sides by stepping frames until a condition holds.
 */
#include "tests/support/FakeGameServer.h"

#include "engine/net/HttpClient.h"
#include "tools/gameserver/FormDecoding.h"

#include <chrono>
#include <httplib.h>
#include <string_view>

namespace Testing {
namespace {

// Gives "a" and "/a" the same map key, in the form in which request paths arrive; an empty path
// becomes "/".
std::string WithSlash(const std::string& path) {
    return !path.empty() && path.front() == '/' ? path : "/" + path;
}

bool IsPseudoHeader(const std::string& name) {
    return name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT";
}

} // namespace

std::string RecordedRequest::Header(const std::string& name) const {
    for (const auto& [key, value] : headers) {
        if (Engine::SameHeaderName(key, name)) {
            return value;
        }
    }
    return {};
}

FakeGameServer::FakeGameServer() : server_(std::make_unique<httplib::Server>()) {
    server_->set_tcp_nodelay(true);
    // Runs on the server's threads, so it keeps its work in locals and reaches shared members
    // through locking methods.
    auto handler = [this](const httplib::Request& req, httplib::Response& res) {
        RecordedRequest request;
        request.method = req.method;
        request.target = req.target;
        request.path = req.path;
        // Taken from the raw target to keep the order sent: "/a?x=1&y=2" passes on "x=1&y=2".
        // Without a "?" the query stays empty.
        if (size_t question = req.target.find('?'); question != std::string::npos) {
            request.query = Tools::GameServer::DecodeForm(std::string_view(req.target).substr(question + 1));
        }
        for (const auto& [name, value] : req.headers) {
            if (!IsPseudoHeader(name)) {
                request.headers.emplace_back(name, value);
            }
        }
        request.body = req.body;
        // Only the start is compared, since a charset may follow the type.
        if (request.Header("Content-Type").starts_with("application/x-www-form-urlencoded")) {
            request.form = Tools::GameServer::DecodeForm(req.body);
        }
        FakeReply reply = Answer(std::move(request));
        // The request is already recorded and no lock is held here, so a test can see it, or
        // change replies, while the answer is delayed.
        std::this_thread::sleep_for(ReplyDelay());
        res.status = reply.status;
        res.set_content(reply.body, reply.contentType.c_str());
    };
    server_->Get(".*", handler);
    server_->Post(".*", handler);
    // Binding before the thread starts means that the port is known once the constructor returns.
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop before the accept loop runs would be missed.
    while (!server_->is_running()) {
        std::this_thread::yield();
    }
}

FakeGameServer::~FakeGameServer() {
    server_->stop();
    // The thread uses server_, so it must end before the members are destroyed.
    thread_.join();
}

std::string FakeGameServer::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/";
}

std::string FakeGameServer::Url(const std::string& path) const {
    // BaseUrl already ends in "/", so the path's own slash is cut off: "/a.json" and "a.json" give
    // the same address.
    return BaseUrl() + WithSlash(path).substr(1);
}

void FakeGameServer::SetReply(const std::string& path, FakeReply reply) {
    std::lock_guard lock(mutex_);
    replies_[WithSlash(path)] = std::move(reply);
}

void FakeGameServer::QueueReplies(const std::string& path, std::vector<FakeReply> replies) {
    std::lock_guard lock(mutex_);
    auto& queue = queued_[WithSlash(path)];
    // Adds to replies still waiting from earlier calls.
    queue.insert(queue.end(), replies.begin(), replies.end());
}

void FakeGameServer::SetReplyDelay(std::chrono::milliseconds delay) {
    std::lock_guard lock(mutex_);
    delay_ = delay;
}

std::chrono::milliseconds FakeGameServer::ReplyDelay() const {
    std::lock_guard lock(mutex_);
    return delay_;
}

std::vector<RecordedRequest> FakeGameServer::Requests() const {
    std::lock_guard lock(mutex_);
    // Returns a copy, which the caller can read while more requests arrive.
    return requests_;
}

std::vector<RecordedRequest> FakeGameServer::RequestsTo(const std::string& path) const {
    std::lock_guard lock(mutex_);
    std::vector<RecordedRequest> matching;
    for (const RecordedRequest& request : requests_) {
        if (request.path == WithSlash(path)) {
            matching.push_back(request);
        }
    }
    return matching;
}

FakeReply FakeGameServer::Answer(RecordedRequest request) {
    std::lock_guard lock(mutex_);
    // Copied first, because the request is moved away on the next line.
    std::string path = request.path;
    requests_.push_back(std::move(request));
    // A used-up queue stays in the map as an empty vector, hence the second check.
    if (auto it = queued_.find(path); it != queued_.end() && !it->second.empty()) {
        FakeReply reply = std::move(it->second.front());
        it->second.erase(it->second.begin());
        return reply;
    }
    if (auto it = replies_.find(path); it != replies_.end()) {
        return it->second;
    }
    return {404, ""};
}

bool PumpUntil(TestRuntime& test, const std::function<bool()>& done, int maxFrames, double frameSeconds) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (done()) {
            return true;
        }
        // The reply comes from the server's thread over a real socket.
        test.runtime().pacer().WaitForInFlightIo();
        test.Frame(frameSeconds);
    }
    // Looks once more, as the last frame may have brought the result; with maxFrames 0 this is the
    // only look.
    return done();
}

} // namespace Testing
