#include "tools/gameserver/GameServer.h"

#include "tools/gameserver/Database.h"
#include "tools/gameserver/EventTracking.h"
#include "tools/gameserver/Inbox.h"
#include "tools/gameserver/Leaderboard.h"
#include "tools/gameserver/Nicknames.h"
#include "tools/gameserver/PlayerMessages.h"
#include "tools/gameserver/Rankings.h"
#include "tools/gameserver/Schema.h"
#include "tools/gameserver/ServerSettings.h"
#include "tools/gameserver/Services.h"
#include "tools/gameserver/Statistics.h"

#include <httplib.h>

#include <cstdio>
#include <stdexcept>

namespace Tools::GameServer {
namespace {

LogSink StandardError() {
    return [](const std::string& line) { std::fprintf(stderr, "gameserver: %s\n", line.c_str()); };
}

std::string OwnUrl(const std::string& address, int port) {
    const bool ipv6 = address.find(':') != std::string::npos;
    return "http://" + (ipv6 ? "[" + address + "]" : address) + ":" + std::to_string(port) + "/";
}

} // namespace

std::filesystem::path ServerOptions::DefaultSettingsFile() {
    return GAMESERVER_SETTINGS_FILE;
}

GameServer::GameServer(ServerOptions options) : options_(std::move(options)) {
    if (!options_.log) {
        options_.log = StandardError();
    }
    if (!options_.publicUrl.empty() && options_.publicUrl.back() != '/') {
        options_.publicUrl += '/';
    }
    settings_ = std::make_unique<ServerSettings>(ServerSettings::Load(options_.settingsFile));
    database_ = std::make_unique<Database>(options_.dataFile.string());
    CreateSchema(*database_);
    inbox_ = std::make_unique<Inbox>(*database_);
    rankings_ = std::make_unique<Rankings>(*database_, *inbox_, *settings_, options_.clock);
    nicknames_ = std::make_unique<Nicknames>(*database_);
    leaderboard_ = std::make_unique<Leaderboard>(*database_);
    statistics_ = std::make_unique<Statistics>(*database_);
    events_ = std::make_unique<EventTracking>(*database_);
    messages_ = std::make_unique<PlayerMessages>(*database_);
    services_ = std::make_unique<Services>(Services{*settings_, options_.clock, publicUrl_, *rankings_, *inbox_,
                                                    *nicknames_, *leaderboard_, *statistics_, *events_, *messages_});

    http_ = std::make_unique<httplib::Server>();
    // Status line, headers and body leave at once instead of waiting on delayed acknowledgements.
    http_->set_tcp_nodelay(true);
    const size_t threads = static_cast<size_t>(std::max(1, options_.threads));
    http_->new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    router_ = std::make_unique<Router>(*http_, storeLock_, options_.log);
    AddContentRoutes(*router_, *services_);
    AddRankingRoutes(*router_, *services_);
    AddPlayerRoutes(*router_, *services_);
    AddRecordRoutes(*router_, *services_);
    AddLeaderboardRoutes(*router_, *services_);
}

GameServer::~GameServer() {
    Stop();
}

int GameServer::Start() {
    if (thread_.joinable()) {
        return port_;
    }
    if (options_.port == 0) {
        port_ = http_->bind_to_any_port(options_.address);
        if (port_ < 0) {
            throw std::runtime_error("cannot listen on " + options_.address);
        }
    } else if (http_->bind_to_port(options_.address, options_.port)) {
        port_ = options_.port;
    } else {
        throw std::runtime_error("cannot listen on " + options_.address + " port " + std::to_string(options_.port));
    }
    publicUrl_ = options_.publicUrl.empty() ? OwnUrl(options_.address, port_) : options_.publicUrl;
    thread_ = std::thread([this] { http_->listen_after_bind(); });
    // A stop before the accept loop runs would be missed.
    while (!http_->is_running()) {
        std::this_thread::yield();
    }
    return port_;
}

void GameServer::Stop() {
    if (thread_.joinable()) {
        http_->stop();
        thread_.join();
    }
}

} // namespace Tools::GameServer
