/*
 * Builds the server's parts in order of dependence, connects them to the HTTP routes and runs them
 * between Start and Stop. The constructor opens the data and registers the handlers but does not
 * listen. Start binds the port, settles the public address, then launches the accept thread and
 * the periodic ranking work. Stop ends these in the opposite order. The parts hold references to
 * one another, so the order of the members in the class matters as well: they are destroyed in
 * reverse.
 */
#include "tools/gameserver/GameServer.h"

#include "tools/gameserver/DailyAllowance.h"
#include "tools/gameserver/Database.h"
#include "tools/gameserver/EventTracking.h"
#include "tools/gameserver/HttpServer.h"
#include "tools/gameserver/Inbox.h"
#include "tools/gameserver/Leaderboard.h"
#include "tools/gameserver/Nicknames.h"
#include "tools/gameserver/PeriodKeeper.h"
#include "tools/gameserver/PlayerMessages.h"
#include "tools/gameserver/PublicIds.h"
#include "tools/gameserver/Rankings.h"
#include "tools/gameserver/Schema.h"
#include "tools/gameserver/ServerSettings.h"
#include "tools/gameserver/Services.h"
#include "tools/gameserver/Statistics.h"
#include "tools/gameserver/Store.h"

#include <algorithm>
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

size_t ServerOptions::DefaultWorkers() {
    // hardware_concurrency may answer 0 when the number is unknown; the lower bound turns that
    // into 4.
    return std::clamp<size_t>(std::thread::hardware_concurrency(), 4, 32);
}

GameServer::GameServer(ServerOptions options) : options_(std::move(options)) {
    if (!options_.log) {
        options_.log = StandardError();
    }
    // The routes append paths such as "game/settings" directly, so the address has to end in a
    // slash.
    if (!options_.publicUrl.empty() && options_.publicUrl.back() != '/') {
        options_.publicUrl += '/';
    }
    settings_ = std::make_unique<ServerSettings>(ServerSettings::Load(options_.settingsFile));
    std::filesystem::path secretFile = options_.secretFile;
    if (secretFile.empty()) {
        secretFile = options_.dataFile;
        // Appends to the file name without a path separator: "gameserver.sqlite" becomes
        // "gameserver.sqlite.secret" in the same directory.
        secretFile += ".secret";
    }
    publicIds_ = std::make_unique<PublicIds>(PublicIds::LoadOrCreateSecret(secretFile));
    store_ = std::make_unique<Store>(options_.dataFile.string());
    // The tables must exist before the parts below are made: Leaderboard already reads its table
    // in its constructor.
    CreateSchema(*store_);
    allowance_ = std::make_unique<DailyAllowance>(*store_);
    inbox_ = std::make_unique<Inbox>(*store_);
    rankings_ = std::make_unique<Rankings>(*store_, *inbox_, *settings_, options_.clock);
    nicknames_ = std::make_unique<Nicknames>(*store_, *publicIds_);
    leaderboard_ = std::make_unique<Leaderboard>(*store_);
    statistics_ = std::make_unique<Statistics>(*store_, *allowance_);
    events_ = std::make_unique<EventTracking>(*store_, *allowance_);
    messages_ = std::make_unique<PlayerMessages>(*store_);
    // publicUrl_ is still empty at this point; Start fills it in once the port is known. The route
    // handlers refer to this object, so it has to outlive the HTTP server.
    services_ = std::make_unique<Services>(Services{*settings_, options_.clock, publicUrl_, *publicIds_, *rankings_,
                                                    *inbox_, *nicknames_, *leaderboard_, *statistics_, *events_,
                                                    *messages_});

    ConnectionLimits limits;
    // An option of 0 is raised to 1, since without a worker or a connection no request could be
    // answered.
    limits.workers = std::max<size_t>(1, options_.workers);
    limits.connections = std::max<size_t>(1, options_.connections);
    limits.connectionsPerAddress = std::max<size_t>(1, options_.connectionsPerAddress);
    limits.requestMs = Limits::requestMs;
    limits.responseMs = Limits::responseMs;
    limits.framing = {Limits::lineBytes, Limits::headerLines, Limits::headerBytes, Limits::bodyBytes,
                      Limits::chunkedBodyBytes};
    http_ = std::make_unique<HttpServer>(limits, options_.log, options_.connectionClock);
    // Status line, headers and body leave at once instead of waiting on delayed acknowledgements.
    http_->set_tcp_nodelay(true);
    router_ = std::make_unique<Router>(*http_, options_.log);
    AddContentRoutes(*router_, *services_);
    AddRankingRoutes(*router_, *services_);
    AddPlayerRoutes(*router_, *services_);
    AddRecordRoutes(*router_, *services_);
    AddLeaderboardRoutes(*router_, *services_);
}

GameServer::~GameServer() {
    // Destroying a thread that is still joinable would terminate the process, and the accept
    // thread uses members that are about to go.
    Stop();
}

int GameServer::Start() {
    // A second Start while serving changes nothing and answers the port in use.
    if (thread_.joinable()) {
        return port_;
    }
    port_ = http_->Bind(options_.address, options_.port, Limits::listenBacklog);
    if (port_ < 0) {
        throw std::runtime_error("cannot listen on " + options_.address +
                                 (options_.port == 0 ? "" : " port " + std::to_string(options_.port)));
    }
    // Needs the bound port, because a configured port of 0 is replaced by the one the system
    // picked. It is set before the accept thread starts, so that no handler runs without it.
    publicUrl_ = options_.publicUrl.empty() ? OwnUrl(options_.address, port_) : options_.publicUrl;
    thread_ = std::thread([this] { http_->listen_after_bind(); });
    periods_ = std::make_unique<PeriodKeeper>(
        [this] {
            rankings_->Roll();
            rankings_->PruneEndedScores(Limits::prunedScoresPerSecond);
        },
        options_.log);
    // A stop before the accept loop runs would be missed.
    while (!http_->is_running()) {
        std::this_thread::yield();
    }
    return port_;
}

ConnectionHub::Figures GameServer::connectionFigures() const {
    return http_->hub().figures();
}

void GameServer::RecheckDeadlines() {
    http_->hub().Wake();
}

void GameServer::Stop() {
    // The periodic work uses the rankings and runs apart from the requests, so it is ended first.
    // On a repeated Stop there is nothing left to reset or join.
    periods_.reset();
    if (thread_.joinable()) {
        // Makes listen_after_bind return; without it the join would wait forever.
        http_->stop();
        thread_.join();
    }
}

} // namespace Tools::GameServer
