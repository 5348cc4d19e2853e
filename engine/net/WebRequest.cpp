/*
 * Takes one request from its building to a single final result. A non-null operation_ marks it as
 * sent, and a result_ other than InProgress marks it as ended. The client's completion leads to
 * Finish, while a refused address or an abort leads to Fail; both record the outcome before
 * completing the operation, so whoever awaits it reads final values.
 */
#include "engine/net/WebRequest.h"

#include "engine/net/HttpStatus.h"
#include "engine/net/WWWForm.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

bool IsHttpUrl(std::string_view url) {
    size_t colon = url.find("://");
    if (colon == std::string_view::npos) {
        return false;
    }
    std::string_view scheme = url.substr(0, colon);
    return SameHeaderName(scheme, "http") || SameHeaderName(scheme, "https");
}

bool IsTokenCharacter(char c) {
    static constexpr std::string_view separators = "()<>@,;:\\\"/[]?={}";
    // Bytes beyond ASCII fail whether char is signed (negative) or unsigned (above 127).
    return c > ' ' && c < 127 && separators.find(c) == std::string_view::npos;
}

} // namespace

WebRequest::WebRequest(std::string method, std::string url) {
    request_.method = std::move(method);
    request_.url = std::move(url);
}

WebRequest::~WebRequest() {
    Abort();
}

WebRequestPtr WebRequest::Get(std::string url) {
    // The constructor is private, out of make_shared's reach; shared ownership is required by
    // weak_from_this in SendWebRequest.
    return WebRequestPtr(new WebRequest("GET", std::move(url)));
}

WebRequestPtr WebRequest::Post(std::string url, const WWWForm& form) {
    return Post(std::move(url), form.EncodedBody(), WWWForm::contentType);
}

WebRequestPtr WebRequest::Post(std::string url, std::string body, std::string contentType) {
    WebRequestPtr request(new WebRequest("POST", std::move(url)));
    request->request_.body = std::move(body);
    // Going through the setter validates the content type too.
    request->SetRequestHeader("Content-Type", std::move(contentType));
    return request;
}

WebRequestPtr WebRequest::PostJson(std::string url, std::string body,
                                   const std::vector<HttpHeader>& headers) {
    WebRequestPtr request = Post(std::move(url), std::move(body), "application/json");
    // Applied last, so a "content-type" among these headers replaces the JSON one.
    for (const HttpHeader& header : headers) {
        request->SetRequestHeader(header.name, header.value);
    }
    return request;
}

void WebRequest::SetRequestHeader(const std::string& name, std::string value) {
    if (operation_) {
        throw std::logic_error("Request headers cannot change once the request is sent");
    }
    // The empty name needs its own test: all_of is true for it.
    if (name.empty() || !std::ranges::all_of(name, IsTokenCharacter)) {
        throw std::invalid_argument("Invalid HTTP header name: " + name);
    }
    // A line break would start another header. The explicit length 3 keeps the NUL in the set,
    // where it would otherwise end the literal.
    if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
        throw std::invalid_argument("Invalid value for the HTTP header " + name);
    }
    auto& headers = request_.headers;
    auto it =
        std::ranges::find_if(headers, [&](const HttpHeader& h) { return SameHeaderName(h.name, name); });
    // A replaced header keeps its position and the spelling of its first name.
    if (it != headers.end()) {
        it->value = std::move(value);
    } else {
        headers.push_back({name, std::move(value)});
    }
}

AsyncOperationPtr WebRequest::SendWebRequest() {
    if (operation_) {
        return operation_;
    }
    // Created before the address check because Fail completes it; the caller then receives an
    // operation that has already ended.
    operation_ = std::make_shared<AsyncOperation>();
    if (!IsHttpUrl(request_.url)) {
        Fail("Unsupported protocol: only http and https addresses are accepted");
        return operation_;
    }
    request_.timeoutSeconds = timeoutSeconds;
    const std::shared_ptr<HttpClient>& client = Runtime::Current().http();
    client_ = client;
    // The client gets a copy of the request, so the getters stay usable. The weak pointer keeps
    // the client from owning this object; a strong one would stop the last outside pointer from
    // aborting it.
    id_ = client->Send(request_, [weak = weak_from_this()](HttpResponse response) {
        if (WebRequestPtr self = weak.lock()) {
            self->Finish(std::move(response));
        }
    });
    return operation_;
}

void WebRequest::Abort() {
    if (!operation_ || isDone()) {
        return;
    }
    // The client may already be gone; the operation is still completed, so nobody is left waiting
    // on it.
    if (std::shared_ptr<HttpClient> client = client_.lock()) {
        client->Cancel(id_);
    }
    Fail("Request aborted");
}

std::span<const std::uint8_t> WebRequest::data() const {
    // The span points into the stored body and must not outlive this request.
    return {reinterpret_cast<const std::uint8_t*>(response_.body.data()), response_.body.size()};
}

std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const {
    // The first match wins when a header is repeated.
    for (const HttpHeader& header : response_.headers) {
        if (SameHeaderName(header.name, name)) {
            return header.value;
        }
    }
    return std::nullopt;
}

void WebRequest::Finish(HttpResponse response) {
    if (isDone()) {
        return;
    }
    // Stored before the outcome is judged, so the body of a 404 can still be read.
    response_ = std::move(response);
    if (!response_.transportError.empty()) {
        Fail(response_.transportError);
        return;
    }
    if (response_.statusCode >= 400) {
        result_ = Result::ProtocolError;
        error_ =
            "HTTP/1.1 " + std::to_string(response_.statusCode) + " " + HttpReasonPhrase(response_.statusCode);
    } else {
        result_ = Result::Success;
    }
    AsyncOperationPtr operation = operation_; // its callbacks may drop this request
    operation->Complete();
}

void WebRequest::Fail(std::string error) {
    result_ = Result::ConnectionError;
    error_ = std::move(error);
    AsyncOperationPtr operation = operation_; // its callbacks may drop this request
    operation->Complete();
}

} // namespace Engine
