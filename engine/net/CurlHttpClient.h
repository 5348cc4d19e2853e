#pragma once

#include "engine/net/HttpClient.h"

#include <map>
#include <memory>

namespace Engine {

// HTTP over libcurl's multi interface, driven without threads or blocking from the frame pump:
// each BeginFrame moves every transfer on and delivers the finished ones. One multi handle serves
// every request, so connections are reused, at most maximumConnectionsPerHost to one host. Only http and https are spoken, redirects included;
// TLS peers are verified. Replies are bounded (maximumBodyBytes, maximumHeaderBytes): the
// transfer of a larger one stops there and fails. Between frames the pacer of a --fast run may
// wait on the handle's sockets (WaitForProgress) until a transfer finishes.
class CurlHttpClient : public HttpClient {
public:
    static constexpr double defaultTimeoutSeconds = 30;
    // Connections open to one host at a time.
    static constexpr long maximumConnectionsPerHost = 4;

    CurlHttpClient();
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    RequestId Send(HttpRequest request, Completion completed) override;
    void Cancel(RequestId id) override;
    void BeginFrame() override;
    bool HasInFlight() const override;
    void WaitForProgress(double seconds) override;

private:
    struct Transfer;
    void Release(Transfer& transfer);
    // Moves every transfer on and marks the ones that ended; answers how many did.
    int MoveTransfersOn();

    void* multi_;
    std::map<RequestId, std::unique_ptr<Transfer>> transfers_;
    RequestId nextId_ = 1;
};

} // namespace Engine
