#pragma once

#include "tools/crosspromoserver/PromotionService.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace Tools::GameServer {
class HttpServer;
}

namespace Tools::Crosspromo {

using LogSink = std::function<void(const std::string&)>;

struct ServerOptions {
    std::string address = "127.0.0.1";
    int port = 8069; // 0: a free port the system picks
    std::filesystem::path campaignsFolder = DefaultCampaignsFolder();
    // The address the game reaches the server at, ending in "/"; empty: "http://address:port/".
    std::string publicUrl;
    int threads = 8;
    LogSink log; // empty: standard error

    // tools/crosspromoserver/campaigns of the source tree.
    static std::filesystem::path DefaultCampaignsFolder();
};

// The cross-promotion server over HTTP: JSON-RPC requests posted to "/jsonrpc" (PromotionService),
// the campaigns' pictures at "pictures/<name>" and what was counted at "counts". Its connections
// are held as the game server's are (its HttpServer): a request is read whole, within its bounds
// and deadlines, before a worker answers it, so a body above 16 KiB, a POST without a length or a
// slow client is refused or cut off without holding a worker.
// Constructing it reads the campaigns folder (throws std::runtime_error naming the fault); Start
// binds and serves on a thread of its own until Stop or destruction.
class CrosspromoServer {
public:
    static constexpr size_t maxBodyBytes = 16 * 1024;

    explicit CrosspromoServer(ServerOptions options);
    ~CrosspromoServer();
    CrosspromoServer(const CrosspromoServer&) = delete;
    CrosspromoServer& operator=(const CrosspromoServer&) = delete;

    // Binds the address and port and starts serving; answers the port. Throws when it cannot bind.
    int Start();
    void Stop();

    const std::string& publicUrl() const { return publicUrl_; }
    // The address the game posts its requests to: the public address + "jsonrpc".
    std::string RequestUrl() const { return publicUrl_ + "jsonrpc"; }
    int port() const { return port_; }
    PromotionCounts Counts() const;

private:
    void AddRoutes();

    ServerOptions options_;
    CampaignFolder folder_;
    std::string publicUrl_;
    int port_ = 0;
    std::unique_ptr<PromotionService> service_;
    std::unique_ptr<Tools::GameServer::HttpServer> http_;
    std::thread thread_;
};

} // namespace Tools::Crosspromo
