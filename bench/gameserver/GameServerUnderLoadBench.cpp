// The game server with 1,000,000 rows in one leaderboard, under the loads that once stalled it:
// deep leaderboard reads (the rows at the bottom and a bottom player's neighbours), and the server
// time asked meanwhile, beside 8 such reads running without pause and beside 50 clients that send
// their heads a byte at a time. Each figure of the server time is one request's wall time; the
// counters give the slowest one ("max_ms") and the requests not answered within 5 s ("unanswered").
#include "tools/gameserver/GameServer.h"

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <sqlite3.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int rows = 1'000'000;
const std::string form = "platform=android&gamename=crystalarena&package_id=x&playerId=";

std::string Id(int index) {
    return "device-" + std::to_string(index);
}

// The rows go straight into the data file, in one transaction; the server reads them at its start.
void Fill(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open(file.string().c_str(), &db);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO leaderboard(gamename, ranking_id, player_id, score, data, seq) "
                       "VALUES('crystalarena', 'best', ?, ?, ?, ?)",
                       -1, &insert, nullptr);
    std::mt19937 random(1);
    for (int i = 0; i < rows; ++i) {
        const std::string id = Id(i);
        const std::string data = R"({"name":")" + std::to_string(i) + R"("})";
        sqlite3_bind_text(insert, 1, id.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(insert, 2, static_cast<int>(random() % 100000));
        sqlite3_bind_text(insert, 3, data.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(insert, 4, i + 1);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// The id of the player ranked last: the lowest score, saved last.
std::string LastPlayer(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open(file.string().c_str(), &db);
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db, "SELECT player_id FROM leaderboard ORDER BY score, seq DESC LIMIT 1", -1, &query, nullptr);
    std::string id = sqlite3_step(query) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(query, 0)) : "";
    sqlite3_finalize(query);
    sqlite3_close(db);
    return id;
}

Tools::GameServer::ServerOptions Options(const std::filesystem::path& file) {
    Tools::GameServer::ServerOptions options;
    options.port = 0;
    options.dataFile = file;
    options.clock = [] { return int64_t{1'800'000'000}; };
    options.log = [](const std::string&) {};
    return options;
}

class Server {
public:
    Server() {
        folder_ = std::filesystem::temp_directory_path() / ("gameserver-load-bench-" + std::to_string(getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        const auto file = folder_ / "gameserver.sqlite";
        { Tools::GameServer::GameServer schema(Options(file)); } // makes the schema
        Fill(file);
        last_ = LastPlayer(file);
        server_ = std::make_unique<Tools::GameServer::GameServer>(Options(file));
        port_ = server_->Start();
    }
    ~Server() {
        server_.reset();
        std::filesystem::remove_all(folder_);
    }
    int port() const { return port_; }
    const std::string& last() const { return last_; }

private:
    std::filesystem::path folder_;
    std::unique_ptr<Tools::GameServer::GameServer> server_;
    int port_ = 0;
    std::string last_;
};

Server& Shared() {
    static Server server;
    return server;
}

std::unique_ptr<httplib::Client> Connect() {
    auto client = std::make_unique<httplib::Client>("127.0.0.1", Shared().port());
    client->set_tcp_nodelay(true);
    client->set_keep_alive(true);
    client->set_read_timeout(5, 0);
    return client;
}

bool DeepRead(httplib::Client& client) {
    auto reply = client.Post("/Ranking/getRanking?platform=android&gamename=crystalarena&rankingId=best&playerId=" +
                                 Shared().last() + "&fromRank=" + std::to_string(rows - 100) +
                                 "&toRank=" + std::to_string(rows),
                             form + Shared().last(), "application/x-www-form-urlencoded");
    if (!reply) {
        std::fprintf(stderr, "error %d\n", static_cast<int>(reply.error()));
    } else if (reply->status != 200) {
        std::fprintf(stderr, "%d %s\n", reply->status, reply->body.c_str());
    }
    return reply && reply->status == 200;
}

// The server time, asked over and over: each iteration is one request.
void TimeRequests(benchmark::State& state) {
    auto client = Connect();
    double slowest = 0;
    int unanswered = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        auto reply = client->Get("/Time/GetTime");
        if (!reply || reply->status != 200) {
            ++unanswered;
            client = Connect();
        }
        slowest = std::max(slowest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["max_ms"] = slowest;
    state.counters["unanswered"] = unanswered;
}

void DeepLeaderboardRead(benchmark::State& state) {
    auto client = Connect();
    for (auto _ : state) {
        if (!DeepRead(*client)) {
            state.SkipWithError("request failed");
            break;
        }
    }
}

// Runs `load` on `count` threads until the benchmark ends.
class Background {
public:
    template <class Load> Background(int count, Load load) {
        for (int i = 0; i < count; ++i) {
            threads_.emplace_back([this, load, i] { load(stop_, i); });
        }
    }
    ~Background() {
        stop_ = true;
        for (std::thread& thread : threads_) {
            thread.join();
        }
    }

private:
    std::atomic<bool> stop_{false};
    std::vector<std::thread> threads_;
};

void TimeBesideEightDeepReads(benchmark::State& state) {
    Background readers(8, [](const std::atomic<bool>& stop, int) {
        auto client = Connect();
        while (!stop && DeepRead(*client)) {
        }
    });
    TimeRequests(state);
}

// A connection from its own loopback address (127.0.0.2 and up) that sends a request head a byte
// every 100 ms, and starts again when the server closes it.
int SlowConnection(int index) {
    int sock = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK + 1 + static_cast<uint32_t>(index));
    bind(sock, reinterpret_cast<sockaddr*>(&local), sizeof local);
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(static_cast<uint16_t>(Shared().port()));
    server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connect(sock, reinterpret_cast<sockaddr*>(&server), sizeof server);
    return sock;
}

void TimeBesideFiftySlowClients(benchmark::State& state) {
    Background drippers(1, [](const std::atomic<bool>& stop, int) {
        const std::string head = "GET /Time/GetTime HTTP/1.1\r\nX-Slow: " + std::string(100000, 'a');
        std::vector<int> sockets;
        std::vector<size_t> sent(50, 0);
        for (int i = 0; i < 50; ++i) {
            sockets.push_back(SlowConnection(i));
        }
        while (!stop) {
            for (int i = 0; i < 50; ++i) {
                if (send(sockets[i], head.data() + sent[i] % head.size(), 1, MSG_NOSIGNAL | MSG_DONTWAIT) == 1) {
                    ++sent[i];
                } else {
                    close(sockets[i]);
                    sockets[i] = SlowConnection(i);
                    sent[i] = 0;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        for (int sock : sockets) {
            close(sock);
        }
    });
    std::this_thread::sleep_for(std::chrono::seconds(1)); // every slow client connected and sending
    TimeRequests(state);
}

} // namespace

BENCHMARK(DeepLeaderboardRead)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(TimeRequests)->Iterations(200)->UseRealTime()->Unit(benchmark::kMillisecond)->Name("ServerTime");
BENCHMARK(TimeBesideEightDeepReads)->Iterations(200)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(TimeBesideFiftySlowClients)->Iterations(200)->UseRealTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
