/*
 * Picks the reply when a request is sent, keeps it in pending_ with its completion, and hands it
 * over in the next BeginFrame, without threads or sockets. A reply scripted after Send therefore
 * does not affect that request.
 */
#include "tests/support/FakeHttpClient.h"

#include <algorithm>

namespace Testing {

HttpResponse FakeHttpClient::Reply(std::string body, long statusCode) {
    HttpResponse response;
    response.statusCode = statusCode;
    response.body = std::move(body);
    return response;
}

HttpResponse FakeHttpClient::TransportFailure(std::string error) {
    HttpResponse response;
    response.transportError = std::move(error);
    return response;
}

void FakeHttpClient::SetReply(const std::string& url, HttpResponse response) {
    replies_[url] = std::move(response);
}

void FakeHttpClient::QueueReply(const std::string& url, HttpResponse response) {
    queued_[url].push_back(std::move(response));
}

HttpResponse FakeHttpClient::Answer(const HttpRequest& request) {
    if (auto it = queued_.find(request.url); it != queued_.end() && !it->second.empty()) {
        HttpResponse response = std::move(it->second.front());
        it->second.pop_front();
        return response;
    }
    if (auto it = replies_.find(request.url); it != replies_.end()) {
        return it->second;
    }
    if (handler_) {
        return handler_(request);
    }
    return Reply("", 404);
}

HttpClient::RequestId FakeHttpClient::Send(HttpRequest request, Completion completed) {
    RequestId id = nextId_++;
    // Recorded before Answer runs, so a handler already finds the request in requests().
    requests_.push_back(request);
    pending_.push_back({id, Answer(request), std::move(completed)});
    return id;
}

void FakeHttpClient::Cancel(RequestId id) {
    // An id already delivered or unknown matches nothing and changes nothing.
    std::erase_if(pending_, [id](const Pending& p) { return p.id == id; });
}

void FakeHttpClient::BeginFrame() {
    // Requests sent by the completions below wait for the next frame.
    RequestId sentBefore = nextId_;
    // With ids 1 and 2 waiting, sentBefore is 3; a request sent by a completion gets id 3 and ends
    // the loop.
    while (!pending_.empty() && pending_.front().id < sentBefore) {
        Pending next = std::move(pending_.front());
        // Removed before delivery, because the completion may send or cancel and so change
        // pending_.
        pending_.erase(pending_.begin());
        Deliver(next.completed, std::move(next.response));
    }
}

} // namespace Testing
