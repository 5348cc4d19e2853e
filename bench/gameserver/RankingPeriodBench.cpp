// The game server's rankings with 100,000 players in the daily and in the global ranking: the
// reads the rankings tab makes (the first 50 rows, and one player's own standing) as wall time per
// request on loopback, and the end of both periods (every ranked player's result written into their
// inbox, the daily scores reset), timed as the wall time of the first request after the periods
// ended, which runs the job. Memory is the server process's resident size: before the job, its peak
// during the job and after it.
//
//     gameserver_period_bench [players]      (default 100000)
#include "tools/gameserver/GameServer.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <httplib.h>
#include <memory>
#include <random>
#include <sqlite3.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

const std::string player = "platform=android&gamename=crystalarena&playerId=";
constexpr int64_t start = 1'800'000'000;

std::string Id(int index) {
    return "device-" + std::to_string(index);
}

// Resident and peak resident size in MiB (/proc/self/status).
double StatusMiB(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0) {
            return std::atof(line.c_str() + std::string(field).size()) / 1024.0;
        }
    }
    return 0;
}

// Starts measuring the peak anew from the current size.
void ResetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

double Since(Clock::time_point from) {
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

// The scores of both rankings go straight into the data file, in one transaction, for the periods
// the server started; the server reads them at its next start.
void Fill(const std::filesystem::path& file, int players) {
    sqlite3* db = nullptr;
    sqlite3_open(file.string().c_str(), &db);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* periods = nullptr;
    sqlite3_prepare_v2(db, "SELECT ranking, period FROM ranking_periods", -1, &periods, nullptr);
    std::vector<std::pair<std::string, int64_t>> running;
    while (sqlite3_step(periods) == SQLITE_ROW) {
        running.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(periods, 0)),
                             sqlite3_column_int64(periods, 1));
    }
    sqlite3_finalize(periods);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO scores(ranking, period, gamename, player_id, score, seq) "
                       "VALUES(?, ?, 'crystalarena', ?, ?, ?)",
                       -1, &insert, nullptr);
    std::mt19937 random(1);
    int64_t sequence = 1;
    for (const auto& [ranking, period] : running) {
        // A ranking that keeps its scores (the global one) stores them under period 0.
        const int64_t stored = ranking == "GlobalRanking" ? 0 : period;
        for (int i = 0; i < players; ++i) {
            const std::string id = Id(i);
            sqlite3_bind_text(insert, 1, ranking.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int64(insert, 2, stored);
            sqlite3_bind_text(insert, 3, id.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(insert, 4, static_cast<int>(random() % 5000));
            sqlite3_bind_int64(insert, 5, sequence++);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

int64_t InboxRows(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open(file.string().c_str(), &db);
    sqlite3_stmt* count = nullptr;
    sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM inbox", -1, &count, nullptr);
    const int64_t rows = sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int64(count, 0) : -1;
    sqlite3_finalize(count);
    sqlite3_close(db);
    return rows;
}

struct Latency {
    double mean = 0;
    double slowest = 0;
};

Latency Time(httplib::Client& client, const std::vector<std::string>& targets) {
    Latency latency;
    for (const std::string& target : targets) {
        const auto began = Clock::now();
        auto reply = client.Get(target);
        const double took = Since(began);
        if (!reply || reply->status != 200) {
            std::fprintf(stderr, "%s failed\n", target.c_str());
            std::exit(1);
        }
        latency.mean += took / static_cast<double>(targets.size());
        latency.slowest = std::max(latency.slowest, took);
    }
    return latency;
}

void Reads(httplib::Client& client, int players, const char* when) {
    std::mt19937 random(7);
    std::vector<std::string> rows;
    std::vector<std::string> own;
    for (int i = 0; i < 200; ++i) {
        const std::string me = Id(static_cast<int>(random() % static_cast<unsigned>(players)));
        rows.push_back("/DailyRanking/GetRanking?" + player + me + "&fromRank=0&toRank=50");
        own.push_back("/GlobalRanking/GetScore?" + player + me);
    }
    const Latency top = Time(client, rows);
    const Latency mine = Time(client, own);
    std::printf(
        "%-26s first 50 rows: mean %.2f ms, slowest %.2f ms; own standing: mean %.2f ms, slowest %.2f ms\n",
        when, top.mean, top.slowest, mine.mean, mine.slowest);
}

} // namespace

int main(int argc, char** argv) {
    const int players = argc > 1 ? std::atoi(argv[1]) : 100'000;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("gameserver-period-bench-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    auto now = std::make_shared<std::atomic<int64_t>>(start);
    Tools::GameServer::ServerOptions options;
    options.port = 0;
    options.dataFile = folder / "gameserver.sqlite";
    options.clock = [now] { return now->load(); };
    options.log = [](const std::string&) {};
    { Tools::GameServer::GameServer(options).Start(); } // the schema and the running periods
    Fill(options.dataFile, players);

    const double beforeStart = StatusMiB("VmRSS:");
    const auto loading = Clock::now();
    auto server = std::make_unique<Tools::GameServer::GameServer>(options);
    const int port = server->Start();
    std::printf(
        "%d players in each ranking: the server starts in %.0f ms, resident %.0f MiB (%.0f MiB before)\n",
        players, Since(loading), StatusMiB("VmRSS:"), beforeStart);

    httplib::Client client("127.0.0.1", port);
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    client.set_read_timeout(600);
    Reads(client, players, "during the periods:");

    // A week on: both periods end at the next request.
    now->fetch_add(7 * 86400);
    const double resident = StatusMiB("VmRSS:");
    ResetPeak();
    const auto job = Clock::now();
    auto reply = client.Get("/DailyRanking/GetRankingInfo?platform=android&gamename=crystalarena");
    const double took = Since(job);
    if (!reply || reply->status != 200) {
        std::fprintf(stderr, "the request after the periods' end failed\n");
        return 1;
    }
    std::printf(
        "end of both periods: %.0f ms, %lld result messages; resident %.0f MiB before, peak %.0f MiB, "
        "%.0f MiB after\n",
        took, static_cast<long long>(InboxRows(options.dataFile)), resident, StatusMiB("VmHWM:"),
        StatusMiB("VmRSS:"));
    Reads(client, players, "after the periods' end:");
    server.reset();
    std::filesystem::remove_all(folder);
    return 0;
}
