/*
 * Runs the server inside the test process, sharing two objects with it through shared pointers: an
 * atomic time that the test sets and the server's clock reads, and a locked list of log lines that
 * the server appends to and the test copies.
 */
#include "tests/support/LocalGameServer.h"

#include "tools/gameserver/GameServer.h"
#include "tools/gameserver/PublicIds.h"

namespace Testing {

LocalGameServer::LocalGameServer() : LocalGameServer(Options{}) {}

LocalGameServer::LocalGameServer(Options options)
    : time_(std::make_shared<std::atomic<int64_t>>(options.startTime)), log_(std::make_shared<Log>()) {
    if (options.dataFile.empty()) {
        folder_ = std::make_unique<TempFolder>();
        options.dataFile = folder_->path() / "gameserver.sqlite";
    }
    dataFile_ = options.dataFile;
    Tools::GameServer::ServerOptions server;
    server.port = 0;
    server.dataFile = options.dataFile;
    // Without a settings file the default already in ServerOptions stays.
    if (!options.settingsFile.empty()) {
        server.settingsFile = options.settingsFile;
    }
    server.workers = 4;
    server.clock = [time = time_] { return time->load(); };
    server.log = [log = log_](const std::string& line) {
        std::lock_guard lock(log->mutex);
        log->lines.push_back(line);
    };
    // The clock and log callbacks are complete before Start, since the server may call them from
    // its own threads.
    server_ = std::make_unique<Tools::GameServer::GameServer>(std::move(server));
    server_->Start();
}

// Defined here, where GameServer is a complete type. Members go in reverse order, so the server is
// destroyed before its temporary folder.
LocalGameServer::~LocalGameServer() = default;

std::string LocalGameServer::BaseUrl() const {
    return server_->publicUrl();
}

int LocalGameServer::port() const {
    return server_->port();
}

std::string LocalGameServer::PublicId(const std::string& playerId) const {
    return server_->publicIds().Of(playerId);
}

std::vector<std::string> LocalGameServer::LogLines() const {
    std::lock_guard lock(log_->mutex);
    return log_->lines;
}

} // namespace Testing
