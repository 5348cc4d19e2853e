// The room server: matches players of one application version into rooms and relays their events.
#include "tools/roomserver/RoomServer.h"
#include "tools/roomserver/ServerCommandLine.h"
#include "tools/roomserver/ServerLog.h"
#include "tools/roomserver/ServerStats.h"

#include <chrono>
#include <csignal>
#include <cstdio>

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void RequestStop(int) {
    stopRequested = 1;
}

void OnStopSignals() {
    struct sigaction action {};
    action.sa_handler = RequestStop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0; // no restart: the loop's wait ends at once
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

} // namespace

int main(int argc, char** argv) {
    using namespace Tools::Rooms;
    std::string error;
    auto line = ParseServerCommandLine({argv + 1, argv + argc}, error);
    if (!line) {
        std::fprintf(stderr, "roomserver: %s\n%s", error.c_str(), ServerUsage().c_str());
        return 2;
    }
    if (line->help) {
        std::printf("%s", ServerUsage().c_str());
        return 0;
    }
    ServerLog::SetLevel(line->logLevel);
    OnStopSignals();

    RoomServer server(line->options);
    if (!server.Start(error)) {
        std::fprintf(stderr, "roomserver: %s\n", error.c_str());
        return 1;
    }
    std::printf("listening on %s port %u hosts %zu\n", line->options.address.c_str(), server.ports().front(),
                server.ports().size());
    std::fflush(stdout);

    using Clock = std::chrono::steady_clock;
    auto lastLine = Clock::now();
    auto previous = StatsSnapshot::Of(server.stats());
    while (!stopRequested) {
        server.Service(10);
        auto now = Clock::now();
        if (line->stats && now - lastLine >= std::chrono::seconds(1)) {
            double seconds = std::chrono::duration<double>(now - lastLine).count();
            std::printf("%s\n", StatsLine(server.stats(), previous, seconds).c_str());
            std::fflush(stdout);
            previous = StatsSnapshot::Of(server.stats());
            lastLine = now;
        }
    }
    ServerLog::Write(ServerLogLevel::Info, "stopping");
    server.Shutdown();
    return 0;
}
