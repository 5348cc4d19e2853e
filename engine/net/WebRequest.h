#pragma once

#include "engine/net/HttpClient.h"
#include "engine/scenes/AsyncOperation.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class WWWForm;
class WebRequest;
using WebRequestPtr = std::shared_ptr<WebRequest>;

// One HTTP request through the current runtime's client, awaited from a routine:
//
//     WebRequestPtr request = WebRequest::Post(url, form);
//     co_await request->SendWebRequest();
//     if (request->result() != WebRequest::Result::Success) { ... request->error() ... }
//
// The request completes on the main thread during a frame. Dropping the last pointer to a request
// still in flight aborts it. Only http and https addresses are accepted; any other fails at once
// with a connection error.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    enum class Result { InProgress, Success, ConnectionError, ProtocolError };

    static WebRequestPtr Get(std::string url);
    // The form's fields as an application/x-www-form-urlencoded body.
    static WebRequestPtr Post(std::string url, const WWWForm& form);
    static WebRequestPtr Post(std::string url, std::string body, std::string contentType);
    // An application/json body with extra request headers.
    static WebRequestPtr PostJson(std::string url, std::string body,
                                  const std::vector<HttpHeader>& headers = {});

    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Sets a header or replaces the one of that name (any case). Throws std::invalid_argument for
    // a name that is not an HTTP token or a value with a line break; std::logic_error once sent.
    void SetRequestHeader(const std::string& name, std::string value);
    // Connect and transfer limit in seconds; 0: the client's default.
    double timeoutSeconds = 0;

    // Starts the request; later calls return the same operation.
    AsyncOperationPtr SendWebRequest();
    // Stops a request in flight: it ends at once as a connection error "Request aborted".
    void Abort();

    const std::string& method() const { return request_.method; }
    const std::string& url() const { return request_.url; }
    const std::vector<HttpHeader>& requestHeaders() const { return request_.headers; }

    bool isDone() const { return result_ != Result::InProgress; }
    Result result() const { return result_; }
    // The final HTTP status; 0 when no response arrived.
    long responseCode() const { return response_.statusCode; }
    const std::string& text() const { return response_.body; }
    std::span<const std::uint8_t> data() const;
    // Empty on success. A transport failure gives its reason; an error status (400 and above)
    // gives "HTTP/1.1 <code> <reason>".
    const std::string& error() const { return error_; }
    const std::vector<HttpHeader>& responseHeaders() const { return response_.headers; }
    std::optional<std::string> GetResponseHeader(std::string_view name) const;

private:
    WebRequest(std::string method, std::string url);
    void Finish(HttpResponse response);
    void Fail(std::string error);

    HttpRequest request_;
    HttpResponse response_;
    Result result_ = Result::InProgress;
    std::string error_;
    AsyncOperationPtr operation_;
    std::weak_ptr<HttpClient> client_;
    HttpClient::RequestId id_ = 0;
};

} // namespace Engine
