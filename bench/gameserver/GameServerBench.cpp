// Requests a second of the game server on loopback with 10,000 players in each ranking: score
// posts (AddScore) and ranking reads (the rankings tab's first 50 rows, and one player's own
// standing), from 1, 4 and 8 client threads, each on its own kept-alive connection; the server
// time request shows what HTTP on loopback costs by itself.
#include "tools/gameserver/GameServer.h"

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int players = 10'000;
// Stops at the empty playerId so that an id can be appended. The same text serves as a form body
// in posts and as a query string in reads.
const std::string player = "platform=android&gamename=crystalarena&playerId=";

std::string Id(int index) {
    return "device-" + std::to_string(index);
}

// One server for the whole run, filled before the first benchmark.
class Server {
public:
    // The process id in the folder name keeps two runs at the same time apart, and a folder left
    // under the same name is removed first, so the rankings start empty. The server has to be
    // started before Fill, which sends its scores over HTTP to port_.
    Server() {
        folder_ = std::filesystem::temp_directory_path() / ("gameserver-bench-" + std::to_string(getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        Tools::GameServer::ServerOptions options;
        // Port 0 lets the system choose a free port; the clients use the one that Start returns.
        options.port = 0;
        options.dataFile = folder_ / "gameserver.sqlite";
        options.clock = [] { return int64_t{1'800'000'000}; }; // no period ends during the run
        options.log = [](const std::string&) {};
        server_ = std::make_unique<Tools::GameServer::GameServer>(options);
        port_ = server_->Start();
        Fill();
    }
    ~Server() {
        // The server is destroyed before its folder is deleted. Left to the member's own
        // destruction, it would still have its data file in use at that point.
        server_.reset();
        std::filesystem::remove_all(folder_);
    }
    int port() const { return port_; }

private:
    // Eight threads share the players by stepping 8 at a time: part 3 takes 3, 11, 19 and so on,
    // so each player is filled once. Each gets a score from 0 to 2999 in both rankings, 20,000
    // posts in all, and the fixed seeds give the same scores on every run.
    void Fill() {
        std::vector<std::thread> fillers;
        for (int part = 0; part < 8; ++part) {
            fillers.emplace_back([this, part] {
                httplib::Client client("127.0.0.1", port_);
                client.set_tcp_nodelay(true);
                client.set_keep_alive(true);
                std::mt19937 random(static_cast<unsigned>(part));
                for (int i = part; i < players; i += 8) {
                    for (const char* ranking : {"/GlobalRanking/AddScore", "/DailyRanking/AddScore"}) {
                        auto reply = client.Post(ranking, player + Id(i) + "&score=" + std::to_string(random() % 3000),
                                                 "application/x-www-form-urlencoded");
                        if (!reply || reply->status != 200) {
                            // Ends the whole run, since figures from a partly filled ranking could
                            // not be compared with others.
                            std::abort();
                        }
                    }
                }
            });
        }
        for (std::thread& filler : fillers) {
            filler.join();
        }
    }

    std::filesystem::path folder_;
    std::unique_ptr<Tools::GameServer::GameServer> server_;
    int port_ = 0;
};

// Built on the first call. C++ makes other threads that call meanwhile wait for the constructor,
// so no client gets the port before the rankings are filled.
Server& Shared() {
    static Server server;
    return server;
}

// Called before each timed loop, so building and filling the server is not measured. Without the
// no-delay option, small requests could be held back by TCP and the wait would show in the
// figures.
std::unique_ptr<httplib::Client> Connect() {
    auto client = std::make_unique<httplib::Client>("127.0.0.1", Shared().port());
    client->set_tcp_nodelay(true);
    client->set_keep_alive(true);
    return client;
}

// The reply is tested before its status is read, because it holds no response when the connection
// failed. An error marks the benchmark as failed.
void Check(benchmark::State& state, const httplib::Result& reply) {
    if (!reply || reply->status != 200) {
        state.SkipWithError("request failed");
    }
}

// The floor: the cheapest request there is.
void ServerTime(benchmark::State& state) {
    auto client = Connect();
    for (auto _ : state) {
        Check(state, client->Get("/Time/GetTime"));
    }
    // One item is one request, so the library reports requests a second, added up over the
    // threads.
    state.SetItemsProcessed(state.iterations());
}

void ScorePost(benchmark::State& state) {
    auto client = Connect();
    // Seeding by thread index gives each client thread its own sequence of players, repeated on
    // every run.
    std::mt19937 random(static_cast<unsigned>(state.thread_index()));
    for (auto _ : state) {
        // A trophy change of a match: +29 or -20.
        const std::string body = player + Id(static_cast<int>(random() % players)) + (random() % 2 ? "&score=29" : "&score=-20");
        Check(state, client->Post("/GlobalRanking/AddScore", body, "application/x-www-form-urlencoded"));
    }
    state.SetItemsProcessed(state.iterations());
}

void RankingTopRows(benchmark::State& state) {
    auto client = Connect();
    std::mt19937 random(static_cast<unsigned>(state.thread_index()));
    for (auto _ : state) {
        // The rows asked for stay the same while the asking player changes with each request.
        Check(state, client->Get("/GlobalRanking/GetRanking?" + player + Id(static_cast<int>(random() % players)) +
                                 "&fromRank=0&toRank=50"));
    }
    state.SetItemsProcessed(state.iterations());
}

void OwnStanding(benchmark::State& state) {
    auto client = Connect();
    std::mt19937 random(static_cast<unsigned>(state.thread_index()));
    for (auto _ : state) {
        // Reads the daily ranking, which ScorePost doesn't post to, so the scores are still those
        // from Fill.
        Check(state, client->Get("/DailyRanking/GetScore?" + player + Id(static_cast<int>(random() % players))));
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

// Rates are taken from wall time, because a client thread uses hardly any processor time of its
// own while it waits for the server.
BENCHMARK(ServerTime)->Threads(1)->Threads(4)->Threads(8)->UseRealTime();
BENCHMARK(ScorePost)->Threads(1)->Threads(4)->Threads(8)->UseRealTime();
BENCHMARK(RankingTopRows)->Threads(1)->Threads(4)->Threads(8)->UseRealTime();
BENCHMARK(OwnStanding)->Threads(1)->Threads(4)->Threads(8)->UseRealTime();

BENCHMARK_MAIN();
