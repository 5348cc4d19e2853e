#pragma once

#include "engine/net/HttpClient.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Testing {

using Engine::HttpClient;
using Engine::HttpRequest;
using Engine::HttpResponse;

// A scripted client for tests. Replies come from, in this order: the one-shot replies queued for
// the exact URL, the standing reply set for it, the handler, else 404 with an empty body. Each
// reply is delivered at the next frame pump after its request was sent; every request is recorded.
class FakeHttpClient : public HttpClient {
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    static HttpResponse Reply(std::string body, long statusCode = 200);
    static HttpResponse TransportFailure(std::string error = "Cannot connect to destination host");

    void SetReply(const std::string& url, HttpResponse response);
    void QueueReply(const std::string& url, HttpResponse response);
    void SetHandler(Handler handler) { handler_ = std::move(handler); }

    // Every request sent, in order (cancelled ones too).
    const std::vector<HttpRequest>& requests() const { return requests_; }
    // Requests sent and not yet delivered or cancelled.
    size_t pendingCount() const { return pending_.size(); }

    RequestId Send(HttpRequest request, Completion completed) override;
    void Cancel(RequestId id) override;
    void BeginFrame() override;

private:
    struct Pending {
        RequestId id;
        HttpResponse response;
        Completion completed;
    };
    HttpResponse Answer(const HttpRequest& request);

    std::map<std::string, HttpResponse> replies_;
    std::map<std::string, std::deque<HttpResponse>> queued_;
    Handler handler_;
    std::vector<HttpRequest> requests_;
    std::vector<Pending> pending_;
    RequestId nextId_ = 1;
};

} // namespace Testing
