#pragma once

#include "tests/support/TestRuntime.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Tools::GameServer {
class GameServer;
}

namespace Testing {

// The real game server (tools/gameserver) on 127.0.0.1, on a port the system picks, inside the
// test process: it serves from its own threads from the constructor on and stops in the
// destructor. Its data file lies in a temporary folder of its own unless one is given (give the
// same file to a second server to see what a restart keeps). Its clock stands still at
// `startTime` until the test moves it, so ranking periods end when the test says.
//
//     Testing::LocalGameServer server;
//     config.serverUrl = server.BaseUrl();          // the game talks to it
//     server.AdvanceTime(24 * 3600);                // the daily ranking ends
class LocalGameServer {
public:
    struct Options {
        std::filesystem::path settingsFile; // empty: tools/gameserver/settings.json
        std::filesystem::path dataFile;     // empty: a new file in a temporary folder
        int64_t startTime = 1'800'000'000;  // seconds since 1970 (a Friday, 08:00 UTC)
    };

    LocalGameServer();
    explicit LocalGameServer(Options options);
    ~LocalGameServer();
    LocalGameServer(const LocalGameServer&) = delete;
    LocalGameServer& operator=(const LocalGameServer&) = delete;

    // "http://127.0.0.1:<port>/": the base address the game appends paths to.
    std::string BaseUrl() const;
    int port() const;
    const std::filesystem::path& dataFile() const { return dataFile_; }

    int64_t Time() const { return time_->load(); }
    void SetTime(int64_t unixSeconds) { time_->store(unixSeconds); }
    void AdvanceTime(int64_t seconds) { time_->fetch_add(seconds); }

    // The id the server's rankings show for a player.
    std::string PublicId(const std::string& playerId) const;

    // The lines the server logged (its refusals and failures).
    std::vector<std::string> LogLines() const;

private:
    std::unique_ptr<TempFolder> folder_;
    std::filesystem::path dataFile_;
    std::shared_ptr<std::atomic<int64_t>> time_;
    struct Log {
        std::mutex mutex;
        std::vector<std::string> lines;
    };
    std::shared_ptr<Log> log_;
    std::unique_ptr<Tools::GameServer::GameServer> server_;
};

} // namespace Testing
