/*
 * Puts the promotion service behind HTTP. The constructor loads the campaigns and prepares the
 * HTTP server with its limits; Start binds the port, derives the public address from it, creates
 * the service, adds the routes and then runs the accept loop on its own thread. The route handlers
 * only translate between HTTP and the service, which holds the counters. Stop ends the loop and
 * joins the thread, and the destructor relies on it.
 */
#include "tools/crosspromoserver/CrosspromoServer.h"

#include "tools/gameserver/HttpServer.h"
#include "tools/gameserver/Limits.h"

#include <httplib.h>

#include <cstdio>
#include <stdexcept>

namespace Tools::Crosspromo {
namespace {

LogSink StandardError() {
    return [](const std::string& line) { std::fprintf(stderr, "crosspromoserver: %s\n", line.c_str()); };
}

std::string OwnUrl(const std::string& address, int port) {
    const bool ipv6 = address.find(':') != std::string::npos;
    return "http://" + (ipv6 ? "[" + address + "]" : address) + ":" + std::to_string(port) + "/";
}

// A client's text fit for one log line: control characters shown as "?", at most 200 bytes.
std::string Loggable(std::string_view text) {
    std::string line(text.substr(0, 200));
    for (char& c : line) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed, and UTF-8
        // text would turn into question marks.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            c = '?';
        }
    }
    return line;
}

// A refusal that also closes the connection: the rest of the request is never read.
void Refuse(httplib::Response& response, const std::string& reason) {
    response.status = 400;
    response.set_header("Connection", "close");
    response.set_content(reason, "text/plain; charset=utf-8");
}

nlohmann::ordered_json CountsJson(const PromotionCounts& counts) {
    auto byBanner = [](const std::map<int64_t, int64_t>& numbers) {
        // Starting from an explicit object makes an empty map come out as {} and not null. Ids
        // become text keys, as JSON requires: banner 7 shown three times gives "shows":{"7":3}.
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        for (const auto& [banner, count] : numbers) {
            object[std::to_string(banner)] = count;
        }
        return object;
    };
    return {{"shows", byBanner(counts.shows)}, {"clicks", byBanner(counts.clicks)}};
}

} // namespace

std::filesystem::path ServerOptions::DefaultCampaignsFolder() {
    return CROSSPROMO_CAMPAIGNS_FOLDER;
}

// folder_ is loaded from options_, not from the moved-from parameter, so options_ must stay
// declared before folder_ in the class.
CrosspromoServer::CrosspromoServer(ServerOptions options)
    : options_(std::move(options)), folder_(CampaignFolder::Load(options_.campaignsFolder)) {
    // Has to happen before the HTTP server is made below, because that is given the sink too.
    if (!options_.log) {
        options_.log = StandardError();
    }
    if (!options_.publicUrl.empty() && options_.publicUrl.back() != '/') {
        options_.publicUrl += '/';
    }
    namespace Limits = Tools::GameServer::Limits;
    Tools::GameServer::ConnectionLimits limits;
    // Raising the count to one before the cast keeps a negative number from becoming a huge
    // unsigned one.
    limits.workers = static_cast<size_t>(std::max(1, options_.threads));
    limits.connections = Limits::defaultConnections;
    limits.connectionsPerAddress = Limits::defaultConnectionsPerAddress;
    limits.requestMs = Limits::requestMs;
    limits.responseMs = Limits::responseMs;
    limits.framing = {Limits::lineBytes, Limits::headerLines, Limits::headerBytes, maxBodyBytes, 2 * maxBodyBytes};
    http_ = std::make_unique<Tools::GameServer::HttpServer>(limits, options_.log);
    // Status line, headers and body leave at once instead of waiting on delayed acknowledgements.
    http_->set_tcp_nodelay(true);
}

CrosspromoServer::~CrosspromoServer() {
    Stop();
}

// The handlers use service_ without checking it, so this runs only after Start has created the
// service.
void CrosspromoServer::AddRoutes() {
    http_->set_error_handler(httplib::Server::HandlerWithResponse([](const httplib::Request&,
                                                                     httplib::Response& response) {
        // A response that already has a text, such as "no such picture", goes out unchanged. Other
        // errors without a body, 404 aside, become a 400 that closes the connection.
        if (!response.body.empty()) {
            return httplib::Server::HandlerResponse::Unhandled;
        }
        if (response.status == 404) {
            response.set_content("no such request", "text/plain; charset=utf-8");
        } else {
            Refuse(response, "malformed request");
        }
        return httplib::Server::HandlerResponse::Handled;
    }));
    http_->Post("/jsonrpc", [this](const httplib::Request& request, httplib::Response& response) {
        nlohmann::ordered_json reply = service_->Answer(request.body);
        if (reply.contains("error")) {
            // The message can quote the client's method name, hence the filter before it reaches
            // the log.
            options_.log("jsonrpc refused: " + Loggable(reply["error"]["message"].get<std::string>()));
        }
        // The reply can echo client text, and cutting a method name to 64 bytes may split a UTF-8
        // character. The replace handler substitutes such bytes, where the default one would
        // throw.
        response.set_content(reply.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace),
                             "application/json");
    });
    // The pattern takes a single path segment, and the name is looked up among the pictures in
    // memory, never on disk.
    http_->Get(R"(/pictures/([^/]+))", [this](const httplib::Request& request, httplib::Response& response) {
        const Picture* picture = service_->FindPicture(request.matches[1].str());
        if (!picture) {
            response.status = 404;
            response.set_content("no such picture", "text/plain; charset=utf-8");
            return;
        }
        response.set_content(picture->bytes, picture->contentType.c_str());
    });
    http_->Get("/counts", [this](const httplib::Request&, httplib::Response& response) {
        response.set_content(CountsJson(service_->Counts()).dump(), "application/json");
    });
}

int CrosspromoServer::Start() {
    // A second call while serving binds nothing and answers the port already in use.
    if (thread_.joinable()) {
        return port_;
    }
    port_ = http_->Bind(options_.address, options_.port, Tools::GameServer::Limits::listenBacklog);
    if (port_ < 0) {
        throw std::runtime_error("cannot listen on " + options_.address +
                                 (options_.port ? " port " + std::to_string(options_.port) : ""));
    }
    // Uses the bound port, not the requested one, so port 0 still gives a usable address.
    // publicUrl_ is empty until this point.
    publicUrl_ = options_.publicUrl.empty() ? OwnUrl(options_.address, port_) : options_.publicUrl;
    service_ = std::make_unique<PromotionService>(folder_, publicUrl_);
    AddRoutes();
    thread_ = std::thread([this] { http_->listen_after_bind(); });
    // A stop before the accept loop runs would be missed.
    while (!http_->is_running()) {
        std::this_thread::yield();
    }
    return port_;
}

// After the join the thread is no longer joinable, so a repeated call, as from the destructor,
// does nothing. service_ is kept, so the counts can still be read.
void CrosspromoServer::Stop() {
    if (thread_.joinable()) {
        http_->stop();
        thread_.join();
    }
}

PromotionCounts CrosspromoServer::Counts() const {
    return service_ ? service_->Counts() : PromotionCounts{};
}

} // namespace Tools::Crosspromo
