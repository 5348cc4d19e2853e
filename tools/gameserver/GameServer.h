#pragma once

#include "tools/gameserver/Clock.h"
#include "tools/gameserver/Router.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace Tools::GameServer {

class Database;
class EventTracking;
class Inbox;
class Leaderboard;
class Nicknames;
class PlayerMessages;
class Rankings;
class Statistics;
struct ServerSettings;
struct Services;

struct ServerOptions {
    std::string address = "127.0.0.1";
    int port = 8642; // 0: a free port the system picks
    std::filesystem::path dataFile = "gameserver.sqlite";
    std::filesystem::path settingsFile = DefaultSettingsFile();
    // The address the game reaches the server at, ending in "/"; empty: "http://address:port/".
    std::string publicUrl;
    int threads = 8;
    Clock clock = SystemClock();
    LogSink log; // empty: standard error

    // tools/gameserver/settings.json of the source tree.
    static std::filesystem::path DefaultSettingsFile();
};

// The game server: the requests of the game's online services over HTTP, their data in one
// SQLite file. Constructing it reads the settings file and opens the data file (both throw
// std::runtime_error naming the fault); Start binds and serves on a thread of its own until Stop
// or destruction.
class GameServer {
public:
    explicit GameServer(ServerOptions options);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Binds the address and port and starts serving; answers the port. Throws when it cannot bind.
    int Start();
    // Stops serving and waits for the requests under way; the data file stays consistent.
    void Stop();

    const std::string& publicUrl() const { return publicUrl_; }
    int port() const { return port_; }

private:
    ServerOptions options_;
    std::string publicUrl_;
    int port_ = 0;
    std::unique_ptr<ServerSettings> settings_;
    std::unique_ptr<Database> database_;
    std::unique_ptr<Inbox> inbox_;
    std::unique_ptr<Rankings> rankings_;
    std::unique_ptr<Nicknames> nicknames_;
    std::unique_ptr<Leaderboard> leaderboard_;
    std::unique_ptr<Statistics> statistics_;
    std::unique_ptr<EventTracking> events_;
    std::unique_ptr<PlayerMessages> messages_;
    std::unique_ptr<Services> services_;
    std::mutex storeLock_;
    std::unique_ptr<httplib::Server> http_;
    std::unique_ptr<Router> router_;
    std::thread thread_;
};

} // namespace Tools::GameServer
