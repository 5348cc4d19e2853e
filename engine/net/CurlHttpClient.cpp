#include "engine/net/CurlHttpClient.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>
#include <curl/curl.h>
#include <mutex>
#include <string_view>
#include <vector>

namespace Engine {

namespace {

// The response being received, with what it has taken so far against the bounds.
struct Reception {
    HttpResponse response;
    size_t headerBytes = 0;
    // Set when the reply went past a bound: why it was refused.
    std::string refused;
};

} // namespace

struct CurlHttpClient::Transfer {
    RequestId id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpRequest request; // owns the body curl reads from
    Reception reception;
    Completion completed;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    bool finished = false;
    double waited = 0; // wall seconds a fixed-frames run has waited for it
};

namespace {

constexpr long maximumRedirects = 10;

CURLM* Multi(void* multi) {
    return static_cast<CURLM*>(multi);
}

std::string Readable(CURLcode code) {
    switch (code) {
    case CURLE_COULDNT_CONNECT:
        return "Cannot connect to destination host";
    case CURLE_COULDNT_RESOLVE_HOST:
        return "Cannot resolve destination host";
    case CURLE_COULDNT_RESOLVE_PROXY:
        return "Cannot resolve proxy";
    case CURLE_OPERATION_TIMEDOUT:
        return "Request timeout";
    case CURLE_UNSUPPORTED_PROTOCOL:
        return "Unsupported protocol";
    case CURLE_URL_MALFORMAT:
        return "Malformed URL";
    case CURLE_TOO_MANY_REDIRECTS:
        return "Redirect limit exceeded";
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
        return "Unable to complete SSL connection";
    case CURLE_SEND_ERROR:
        return "Failed to transmit data";
    case CURLE_RECV_ERROR:
    case CURLE_PARTIAL_FILE:
        return "Failed to receive data";
    case CURLE_GOT_NOTHING:
        return "Received no data in response";
    case CURLE_OUT_OF_MEMORY:
        return "Out of memory";
    default:
        return "Unknown error";
    }
}

std::string Describe(CURLcode code, const char* detail) {
    return Readable(code) + ": " + (detail[0] ? detail : curl_easy_strerror(code));
}

// Spaces and bytes outside ASCII, which servers' links may hold, are percent-encoded; everything
// else is kept as written.
bool NormalizeUrl(const std::string& url, std::string& normalized, std::string& error) {
    CURLU* handle = curl_url();
    CURLUcode rc = curl_url_set(handle, CURLUPART_URL, url.c_str(), CURLU_ALLOW_SPACE | CURLU_URLENCODE);
    char* text = nullptr;
    if (rc == CURLUE_OK) {
        rc = curl_url_get(handle, CURLUPART_URL, &text, 0);
    }
    if (rc == CURLUE_OK) {
        normalized = text;
    } else {
        error = std::string("Malformed URL: ") + curl_url_strerror(rc);
    }
    curl_free(text);
    curl_url_cleanup(handle);
    return rc == CURLUE_OK;
}

std::string TooLarge(const char* what, size_t limit) {
    return std::string("Reply too large: ") + what + " of more than " + std::to_string(limit) + " bytes";
}

// Returning less than was given stops the transfer with a write error.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto& reception = *static_cast<Reception*>(user);
    std::string& body = reception.response.body;
    if (body.size() + size * count > HttpClient::maximumBodyBytes) {
        reception.refused = TooLarge("a body", HttpClient::maximumBodyBytes);
        return 0;
    }
    body.append(data, size * count);
    return size * count;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto& reception = *static_cast<Reception*>(user);
    auto& response = reception.response;
    std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
        // The status line of a new response (after a redirect or an interim reply).
        response.headers.clear();
        response.body.clear();
        reception.headerBytes = 0;
    }
    reception.headerBytes += line.size();
    if (reception.headerBytes > HttpClient::maximumHeaderBytes) {
        reception.refused = TooLarge("headers", HttpClient::maximumHeaderBytes);
        return 0;
    }
    if (line.starts_with("HTTP/")) {
        return size * count;
    }
    size_t colon = line.find(':');
    if (colon == std::string_view::npos) {
        return size * count;
    }
    auto trim = [](std::string_view s) {
        size_t begin = s.find_first_not_of(" \t\r\n");
        size_t end = s.find_last_not_of(" \t\r\n");
        return begin == std::string_view::npos ? std::string_view() : s.substr(begin, end - begin + 1);
    };
    response.headers.push_back(
        {std::string(trim(line.substr(0, colon))), std::string(trim(line.substr(colon + 1)))});
    return size * count;
}

} // namespace

CurlHttpClient::CurlHttpClient() {
    static std::once_flag initialized;
    std::call_once(initialized, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
    // A server that gives each open connection a thread of its own (ours does) keeps it for a
    // while after the reply; a game starting its services at once would otherwise take all of
    // them. Further requests wait for one of these connections and reuse it.
    curl_multi_setopt(Multi(multi_), CURLMOPT_MAX_HOST_CONNECTIONS, maximumConnectionsPerHost);
}

CurlHttpClient::~CurlHttpClient() {
    for (auto& entry : transfers_) {
        Release(*entry.second);
    }
    curl_multi_cleanup(Multi(multi_));
}

HttpClient::RequestId CurlHttpClient::Send(HttpRequest request, Completion completed) {
    auto transfer = std::make_unique<Transfer>();
    Transfer& t = *transfer;
    t.id = nextId_++;
    t.request = std::move(request);
    t.completed = std::move(completed);
    transfers_.emplace(t.id, std::move(transfer));

    std::string url;
    if (t.request.method != "GET" && t.request.method != "POST") {
        t.reception.response.transportError = "Unsupported method: " + t.request.method;
    } else if (NormalizeUrl(t.request.url, url, t.reception.response.transportError)) {
        t.easy = curl_easy_init();
    }
    if (!t.easy) {
        if (t.reception.response.transportError.empty()) {
            t.reception.response.transportError = "Out of memory";
        }
        t.finished = true; // reported at the next pump, like any other completion
        return t.id;
    }

    double seconds = t.request.timeoutSeconds > 0 ? t.request.timeoutSeconds : defaultTimeoutSeconds;
    long milliseconds = std::max(1L, std::lround(seconds * 1000));
    curl_easy_setopt(t.easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(t.easy, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(t.easy, CURLOPT_NOSIGNAL, 1L);
    // A transfer given up while its host name is still being looked up leaves the lookup's thread
    // to end on its own, instead of holding up the frame until the name server answers.
    curl_easy_setopt(t.easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(t.easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(t.easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(t.easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(t.easy, CURLOPT_MAXREDIRS, maximumRedirects);
    curl_easy_setopt(t.easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(t.easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(t.easy, CURLOPT_TIMEOUT_MS, milliseconds);
    curl_easy_setopt(t.easy, CURLOPT_CONNECTTIMEOUT_MS, milliseconds);
    curl_easy_setopt(t.easy, CURLOPT_ERRORBUFFER, t.errorBuffer);
    curl_easy_setopt(t.easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(t.easy, CURLOPT_WRITEDATA, &t.reception);
    curl_easy_setopt(t.easy, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(t.easy, CURLOPT_HEADERDATA, &t.reception);
    // A body announced as larger is refused before it comes.
    curl_easy_setopt(t.easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maximumBodyBytes));
    if (t.request.method == "POST") {
        curl_easy_setopt(t.easy, CURLOPT_POST, 1L);
        curl_easy_setopt(t.easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.request.body.size()));
        curl_easy_setopt(t.easy, CURLOPT_POSTFIELDS, t.request.body.data());
        // Send the body straight away instead of waiting for the server to invite it.
        t.headers = curl_slist_append(t.headers, "Expect:");
    }
    for (const HttpHeader& header : t.request.headers) {
        t.headers = curl_slist_append(t.headers, (header.name + ": " + header.value).c_str());
    }
    curl_easy_setopt(t.easy, CURLOPT_HTTPHEADER, t.headers);

    if (CURLMcode rc = curl_multi_add_handle(Multi(multi_), t.easy); rc != CURLM_OK) {
        t.reception.response.transportError = std::string("Unknown error: ") + curl_multi_strerror(rc);
        t.finished = true;
        Release(t);
    }
    return t.id;
}

void CurlHttpClient::Cancel(RequestId id) {
    auto it = transfers_.find(id);
    if (it == transfers_.end()) {
        return;
    }
    Release(*it->second);
    transfers_.erase(it);
}

void CurlHttpClient::Release(Transfer& transfer) {
    if (transfer.easy) {
        curl_multi_remove_handle(Multi(multi_), transfer.easy);
        curl_easy_cleanup(transfer.easy);
        transfer.easy = nullptr;
    }
    curl_slist_free_all(transfer.headers);
    transfer.headers = nullptr;
}

bool CurlHttpClient::HasInFlight() const {
    return std::any_of(transfers_.begin(), transfers_.end(), [](const auto& entry) {
        const Transfer& t = *entry.second;
        return t.easy && !t.finished && t.waited < WaitBudgetSeconds;
    });
}

int CurlHttpClient::MoveTransfersOn() {
    int running = 0;
    if (CURLMcode rc = curl_multi_perform(Multi(multi_), &running); rc != CURLM_OK) {
        Log::Error(std::string("HTTP client: ") + curl_multi_strerror(rc));
    }
    int finished = 0, queued = 0;
    while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &queued)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        char* data = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &data);
        auto* t = reinterpret_cast<Transfer*>(data);
        HttpResponse& response = t->reception.response;
        curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &response.statusCode);
        if (message->data.result == CURLE_FILESIZE_EXCEEDED) {
            t->reception.refused = TooLarge("a body", maximumBodyBytes);
        }
        if (!t->reception.refused.empty()) {
            response.transportError = t->reception.refused;
            response.body.clear();
            response.body.shrink_to_fit();
            response.headers.clear();
        } else if (message->data.result != CURLE_OK) {
            response.transportError = Describe(message->data.result, t->errorBuffer);
        }
        t->finished = true;
        ++finished;
    }
    if (finished > 0) {
        // The server answers: what still waits (for a free connection, say) is waited for afresh.
        for (auto& [id, transfer] : transfers_) {
            transfer->waited = 0;
        }
    }
    return finished;
}

void CurlHttpClient::WaitForProgress(double seconds) {
    // What finishes here is delivered by the next BeginFrame, like everything else.
    SystemClock wall;
    const double start = wall.Seconds();
    const double deadline = start + seconds;
    while (HasInFlight()) {
        if (MoveTransfersOn() > 0) {
            return;
        }
        const long left = std::lround((deadline - wall.Seconds()) * 1000);
        if (left <= 0) {
            break;
        }
        // Wakes on socket activity or when curl's own timers are due, at the latest after `left`.
        curl_multi_poll(Multi(multi_), nullptr, 0, static_cast<int>(left), nullptr);
    }
    // Nothing came in: the time counts against everything still in flight.
    const double waited = wall.Seconds() - start;
    for (auto& [id, transfer] : transfers_) {
        if (!transfer->finished) {
            transfer->waited += waited;
        }
    }
}

void CurlHttpClient::BeginFrame() {
    if (transfers_.empty()) {
        return;
    }
    MoveTransfersOn();

    std::vector<RequestId> finished;
    for (const auto& [id, transfer] : transfers_) {
        if (transfer->finished) {
            finished.push_back(id);
        }
    }
    // A completion may send or cancel requests; each finished one is looked up again.
    for (RequestId id : finished) {
        auto it = transfers_.find(id);
        if (it == transfers_.end()) {
            continue;
        }
        std::unique_ptr<Transfer> transfer = std::move(it->second);
        transfers_.erase(it);
        Release(*transfer);
        Deliver(transfer->completed, std::move(transfer->reception.response));
    }
}

} // namespace Engine
