/*
 * Turns the command line into one of three runs: printing the usage, printing a statistics summary
 * of the data file, or serving until stopped. Help wins over the summary, and both return before a
 * server is made. The exit code is 2 for a command line that does not parse and 1 for a summary
 * that fails.
 */
#include "tools/gameserver/CommandLine.h"
#include "tools/gameserver/ServeUntilStopped.h"
#include "tools/gameserver/StatsSummary.h"

#include <cstdio>
#include <exception>
#include <memory>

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
    // Made after the signals are blocked (serving starts threads) and gone, its data file closed,
    // before "stopped" is printed.
    std::unique_ptr<GameServer> server;
    // Both lambdas share server by reference: the first makes it and returns its public URL, the
    // second needs it already made.
    return Tools::GameServer::ServeUntilStopped(
        "gameserver",
        [&] {
            server = std::make_unique<GameServer>(line.options);
            server->Start();
            return server->publicUrl();
        },
        [&] {
            server->Stop();
            server.reset();
        });
}
