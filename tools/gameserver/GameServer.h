#pragma once

#include "tools/gameserver/Clock.h"
#include "tools/gameserver/ConnectionHub.h"
#include "tools/gameserver/Limits.h"
#include "tools/gameserver/Router.h"

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace Tools::GameServer {

class DailyAllowance;
class EventTracking;
class HttpServer;
class Inbox;
class Leaderboard;
class Nicknames;
class PeriodKeeper;
class PlayerMessages;
class PublicIds;
class Rankings;
class Statistics;
class Store;
struct ServerSettings;
struct Services;

struct ServerOptions {
    std::string address = "127.0.0.1";
    int port = 8642; // 0: a free port the system picks
    std::filesystem::path dataFile = "gameserver.sqlite";
    std::filesystem::path settingsFile = DefaultSettingsFile();
    // The address the game reaches the server at, ending in "/"; empty: "http://address:port/".
    std::string publicUrl;
    // The secret of the players' public ids (PublicIds); empty: the data file's name followed by
    // ".secret", made at the first start.
    std::filesystem::path secretFile;
    size_t workers = DefaultWorkers();
    size_t connections = Limits::defaultConnections;
    size_t connectionsPerAddress = Limits::defaultConnectionsPerAddress;
    Clock clock = SystemClock();
    // The steady clock of the connections' deadlines, in milliseconds; empty: the machine's.
    ConnectionHub::Clock connectionClock;
    LogSink log; // empty: standard error

    // tools/gameserver/settings.json of the source tree.
    static std::filesystem::path DefaultSettingsFile();
    // As many as the machine runs threads at once, at least 4 and at most 32.
    static size_t DefaultWorkers();
};

// The game server: the requests of the game's online services over HTTP, their data in one
// SQLite file. Constructing it reads the settings file, the secret and the data file (each throws
// std::runtime_error naming the fault); Start binds and serves until Stop or destruction: one
// thread accepts, one reads the requests (ConnectionHub) and `workers` threads answer them.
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
    ConnectionHub::Figures connectionFigures() const;
    // Looks at the connections' deadlines again now, after their clock (connectionClock) moved.
    void RecheckDeadlines();
    const PublicIds& publicIds() const { return *publicIds_; }

private:
    ServerOptions options_;
    std::string publicUrl_;
    int port_ = 0;
    std::unique_ptr<ServerSettings> settings_;
    std::unique_ptr<PublicIds> publicIds_;
    std::unique_ptr<Store> store_;
    std::unique_ptr<DailyAllowance> allowance_;
    std::unique_ptr<Inbox> inbox_;
    std::unique_ptr<Rankings> rankings_;
    std::unique_ptr<Nicknames> nicknames_;
    std::unique_ptr<Leaderboard> leaderboard_;
    std::unique_ptr<Statistics> statistics_;
    std::unique_ptr<EventTracking> events_;
    std::unique_ptr<PlayerMessages> messages_;
    std::unique_ptr<Services> services_;
    std::unique_ptr<HttpServer> http_;
    std::unique_ptr<Router> router_;
    std::unique_ptr<PeriodKeeper> periods_;
    std::thread thread_;
};

} // namespace Tools::GameServer
