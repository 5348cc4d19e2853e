#pragma once

#include "engine/runtime/Runtime.h"
#include "engine/time/InFlightIo.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct HttpHeader {
    std::string name;
    std::string value;
    bool operator==(const HttpHeader&) const = default;
};

// Header names compare without regard to ASCII case.
bool SameHeaderName(std::string_view a, std::string_view b);

// What an HTTP client is asked to send.
struct HttpRequest {
    std::string method; // "GET" or "POST"
    std::string url;
    std::vector<HttpHeader> headers; // in the order they were set
    std::string body;
    double timeoutSeconds = 0; // connect and transfer; 0: the client's default
};

// What came back: a status with headers and body, or a transport failure.
struct HttpResponse {
    long statusCode = 0;
    std::vector<HttpHeader> headers; // of the final response (after redirects)
    std::string body;
    // Empty when a response arrived; otherwise a readable reason (no response, or an incomplete one).
    std::string transportError;
};

// The transport behind WebRequest. A request's completion runs on the main thread from the
// client's frame pump (BeginFrame), never inside Send; a cancelled request never completes, and
// the completions still pending when the client is destroyed are dropped. A client that talks to
// real sockets reports its requests in flight to the runtime's frame pacer; a scripted one has
// nothing to wait for.
class HttpClient : public FrameSystem, public InFlightIo {
public:
    using RequestId = std::uint64_t;
    using Completion = std::function<void(HttpResponse)>;

    // The most a reply may hold; a larger one fails as a transport error "Reply too large: ...",
    // without its body.
    static constexpr size_t maximumBodyBytes = 4 * 1024 * 1024;
    static constexpr size_t maximumHeaderBytes = 64 * 1024;

    virtual RequestId Send(HttpRequest request, Completion completed) = 0;
    virtual void Cancel(RequestId id) = 0;

    bool HasInFlight() const override { return false; }
    void WaitForProgress(double) override {}

protected:
    // Runs a completion; an exception escaping it is logged and the pump goes on.
    static void Deliver(const Completion& completed, HttpResponse response);
};

// The current runtime's client.
HttpClient& Http();

} // namespace Engine
