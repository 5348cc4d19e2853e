#include "tools/gameserver/CommandLine.h"
#include "tools/gameserver/StatsSummary.h"

#include <csignal>
#include <cstdio>
#include <exception>
#include <pthread.h>

using Tools::GameServer::CommandLine;
using Tools::GameServer::GameServer;

int main(int argc, char** argv) {
    CommandLine line;
    if (auto error = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), line)) {
        std::fprintf(stderr, "gameserver: %s\n\n%s", error->c_str(), CommandLine::Usage().c_str());
        return 2;
    }
    if (line.help) {
        std::printf("%s", CommandLine::Usage().c_str());
        return 0;
    }
    if (line.statsSummary) {
        try {
            std::printf("%s", Tools::GameServer::StatisticsSummaryOf(line.options.dataFile).c_str());
        } catch (const std::exception& error) {
            std::fprintf(stderr, "gameserver: %s\n", error.what());
            return 1;
        }
        return 0;
    }
    // Blocked before any thread starts, so that every thread inherits the mask and the signals
    // arrive only at the sigwait below; a shell starting the server in the background may have
    // set them to be ignored, which would discard them before they reach it.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    try {
        GameServer server(line.options);
        server.Start();
        std::printf("gameserver: listening on %s\n", server.publicUrl().c_str());
        std::fflush(stdout);
        int received = 0;
        sigwait(&stopSignals, &received);
        std::printf("gameserver: stopping (%s)\n", received == SIGINT ? "SIGINT" : "SIGTERM");
        server.Stop();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "gameserver: %s\n", error.what());
        return 1;
    }
    std::printf("gameserver: stopped\n");
    return 0;
}
