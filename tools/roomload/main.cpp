// A load run against the room server: simulated clients on loopback play in pairs, each sending
// score events at a fixed rate, and the run reports what one server thread held, its CPU share and
// the relay's one-way delay. With --attack a hostile client attacks the server meanwhile, and the
// run shows whether the real clients still meet and play. Every run is bounded in clients and time.
#include "tools/roomload/LoadOptions.h"
#include "tools/roomload/LoadWorker.h"
#include "tools/roomload/RoomAttack.h"
#include "tools/roomload/ServerProcess.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <thread>

namespace {

using namespace Tools::RoomLoad;

constexpr std::size_t clientsPerWorker = 2000;

double Percentile(std::vector<std::uint32_t>& values, double fraction) {
    if (values.empty()) {
        return 0;
    }
    auto at = values.begin() + static_cast<std::ptrdiff_t>(fraction * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at / 1000.0;
}

// Waits (this is a tool, not a test) until `done` holds or `seconds` pass.
template <class F> bool WaitFor(F done, double seconds) {
    auto deadline = LoadClock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (LoadClock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = ParseLoadOptions({argv + 1, argv + argc}, error);
    if (!options) {
        std::fprintf(stderr, "roomload: %s\n%s", error.c_str(), LoadUsage().c_str());
        return 2;
    }
    if (options->help) {
        std::printf("%s", LoadUsage().c_str());
        return 0;
    }

    ServerProcess server;
    LoadPlan plan;
    plan.totalClients = options->clients;
    plan.rate = options->rate;
    if (!options->serverExe.empty()) {
        // Every simulated client comes from one address, so that address may hold them all; an
        // attack run leaves the server its own limits, which the attack must not get past.
        std::vector<std::string> arguments = {"--port", "0", "--timeout", "10", "--log-level", "warning", "--stats"};
        if (options->attack.empty()) {
            for (const std::string& option :
                 {std::string("--max-clients"), std::to_string(options->clients), std::string("--max-rooms"),
                  std::to_string(options->clients / 2), std::string("--peers-per-address"), std::string("4095"),
                  std::string("--half-open-per-address"), std::string("4095"), std::string("--rooms-per-address"),
                  std::to_string(options->clients / 2), std::string("--creations-per-address"),
                  std::string("1000000")}) {
                arguments.push_back(option);
            }
        }
        if (!server.Start(options->serverExe, arguments, error)) {
            std::fprintf(stderr, "roomload: %s\n", error.c_str());
            return 1;
        }
        plan.serverPort = server.port();
        plan.serverHosts = server.hosts();
    } else {
        plan.serverPort = options->serverPort;
        plan.serverHosts = options->serverHosts;
    }

    std::unique_ptr<RoomAttack> attack;
    if (!options->attack.empty()) {
        attack = std::make_unique<RoomAttack>(
            options->attack == "rooms" ? RoomAttack::Kind::Rooms : RoomAttack::Kind::HalfOpen, plan.serverPort,
            options->attackAddresses, options->attackPerAddress);
        std::this_thread::sleep_for(std::chrono::duration<double>(options->attackSeconds));
        std::printf("attack %s from %zu addresses, %zu each, for %.1f s before the clients start\n",
                    options->attack.c_str(), options->attackAddresses, options->attackPerAddress,
                    options->attackSeconds);
        std::fflush(stdout);
    }

    // Pairs never straddle two threads.
    std::size_t threads =
        options->threads ? options->threads : (options->clients + clientsPerWorker - 1) / clientsPerWorker;
    threads = std::min(threads, options->clients / 2);
    LoadShared shared;
    std::vector<std::unique_ptr<LoadWorker>> workers;
    std::size_t pairs = options->clients / 2;
    for (std::size_t t = 0, firstPair = 0; t < threads; ++t) {
        std::size_t count = pairs / threads + (t < pairs % threads ? 1 : 0);
        workers.push_back(std::make_unique<LoadWorker>(firstPair * 2, count * 2, plan, shared));
        firstPair += count;
    }
    std::vector<std::thread> running;
    for (auto& worker : workers) {
        running.emplace_back([&worker] { worker->Run(); });
    }
    auto stopWorkers = [&] {
        shared.finish = true;
        for (auto& thread : running) {
            thread.join();
        }
    };

    auto attackLine = [&] {
        if (attack) {
            const RoomAttack::Figures figures = attack->figures();
            std::printf("attack: rooms created %llu, creations refused %llu, connection requests %llu\n",
                        static_cast<unsigned long long>(figures.roomsCreated),
                        static_cast<unsigned long long>(figures.creationsRefused),
                        static_cast<unsigned long long>(figures.requestsSent));
        }
    };
    bool pairedUp = WaitFor([&] { return shared.paired == options->clients || shared.failed > 0; },
                            options->setupSeconds);
    if (!pairedUp || shared.failed > 0) {
        attackLine();
        std::printf("server figures: %s\n", server.LastStatsLine().c_str());
        std::fprintf(stderr, "roomload: %zu of %zu clients paired, %zu failed\n", shared.paired.load(),
                     options->clients, shared.failed.load());
        stopWorkers();
        for (auto& worker : workers) {
            for (const auto& failure : worker->result().failures) {
                std::fprintf(stderr, "roomload: %s\n", failure.c_str());
            }
        }
        return 1;
    }

    auto cpuBefore = server.CpuSeconds();
    auto start = LoadClock::now();
    shared.start = start.time_since_epoch().count();
    shared.sending = true;
    std::this_thread::sleep_for(std::chrono::duration<double>(options->seconds));
    shared.sending = false;
    auto end = LoadClock::now();
    auto cpuAfter = server.CpuSeconds();
    std::string serverLine = server.LastStatsLine();
    // What was sent has a moment to arrive.
    WaitFor([&] { return shared.received >= shared.sent; }, 2);
    stopWorkers();
    attackLine();
    attack.reset();

    WorkerResult total;
    for (auto& worker : workers) {
        const auto& r = worker->result();
        total.sent += r.sent;
        total.received += r.received;
        total.misrouted += r.misrouted;
        total.outOfOrder += r.outOfOrder;
        total.latenciesUs.insert(total.latenciesUs.end(), r.latenciesUs.begin(), r.latenciesUs.end());
    }
    bool clean = options->serverExe.empty() || server.Stop();
    double seconds = std::chrono::duration<double>(end - start).count();
    std::uint64_t lost = total.sent - std::min(total.sent, total.received);

    std::printf("clients %zu rooms %zu server hosts %zu client threads %zu\n", options->clients, pairs,
                plan.serverHosts, threads);
    std::printf("sent %llu received %llu lost %llu misrouted %llu out of order %llu over %.1f s\n",
                static_cast<unsigned long long>(total.sent), static_cast<unsigned long long>(total.received),
                static_cast<unsigned long long>(lost), static_cast<unsigned long long>(total.misrouted),
                static_cast<unsigned long long>(total.outOfOrder), seconds);
    double median = Percentile(total.latenciesUs, 0.5);
    double p99 = Percentile(total.latenciesUs, 0.99);
    double max = Percentile(total.latenciesUs, 1.0);
    std::printf("relay one-way delay median %.3f ms p99 %.3f ms max %.3f ms\n", median, p99, max);
    if (cpuBefore && cpuAfter) {
        std::printf("server thread CPU %.1f%% of one core\n", 100.0 * (*cpuAfter - *cpuBefore) / seconds);
        std::printf("server figures: %s\n", serverLine.c_str());
        std::printf("server stopped %s\n", clean ? "cleanly" : "with an error");
    }
    if (options->check &&
        (lost > 0 || total.misrouted > 0 || total.outOfOrder > 0 || total.sent == 0 || !clean)) {
        std::fprintf(stderr, "roomload: the check failed\n");
        return 1;
    }
    return 0;
}
