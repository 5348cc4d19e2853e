// The room server: matches players of one application version into rooms and relays their events.
#include "tools/common/StopSignals.h"
#include "tools/roomserver/RoomServer.h"
#include "tools/roomserver/ServerCommandLine.h"
#include "tools/roomserver/ServerLog.h"
#include "tools/roomserver/ServerStats.h"

#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
    using namespace Tools::Rooms;
    std::string error;
    // The program's own name, argv[0], is left out.
    auto line = ParseServerCommandLine({argv + 1, argv + argc}, error);
    if (!line) {
        std::fprintf(stderr, "roomserver: %s\n%s", error.c_str(), ServerUsage().c_str());
        return 2;
    }
    if (line->help) {
        std::printf("%s", ServerUsage().c_str());
        return 0;
    }
    // Set before the server is built, so that whatever it logs from its construction on obeys the
    // chosen level.
    ServerLog::SetLevel(line->logLevel);
    Tools::OnStopSignals();

    RoomServer server(line->options);
    if (!server.Start(error)) {
        std::fprintf(stderr, "roomserver: %s\n", error.c_str());
        return 1;
    }
    std::printf("listening on %s port %u hosts %zu\n", line->options.address.c_str(), server.ports().front(),
                server.ports().size());
    // Output to a pipe or file is usually buffered in blocks; without the flush, a program waiting
    // for this line might not see it until much later.
    std::fflush(stdout);

    using Clock = std::chrono::steady_clock;
    auto lastLine = Clock::now();
    auto previous = StatsSnapshot::Of(server.stats());
    // The stop flag is looked at between calls of Service, so a request takes effect once the
    // current call returns.
    while (!Tools::stopRequested) {
        server.Service(10);
        auto now = Clock::now();
        if (line->stats && now - lastLine >= std::chrono::seconds(1)) {
            // The measured interval, not a nominal second: the clock is read only after Service
            // returns, so a line may cover 1.01 seconds, and its rates must be divided by that.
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
