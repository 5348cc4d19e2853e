#include "tools/crosspromoserver/CommandLine.h"

#include <csignal>
#include <cstdio>
#include <exception>
#include <pthread.h>

using Tools::Crosspromo::CommandLine;
using Tools::Crosspromo::CrosspromoServer;

int main(int argc, char** argv) {
    CommandLine line;
    if (auto error = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), line)) {
        std::fprintf(stderr, "crosspromoserver: %s\n\n%s", error->c_str(), CommandLine::Usage().c_str());
        return 2;
    }
    if (line.help) {
        std::printf("%s", CommandLine::Usage().c_str());
        return 0;
    }
    // Blocked before any thread starts, so that every thread inherits the mask and the signals
    // arrive only at the sigwait below, even from a shell that started the server with them ignored.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    try {
        CrosspromoServer server(line.options);
        server.Start();
        std::printf("crosspromoserver: listening on %s\n", server.publicUrl().c_str());
        std::fflush(stdout);
        int received = 0;
        sigwait(&stopSignals, &received);
        std::printf("crosspromoserver: stopping (%s)\n", received == SIGINT ? "SIGINT" : "SIGTERM");
        server.Stop();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "crosspromoserver: %s\n", error.what());
        return 1;
    }
    std::printf("crosspromoserver: stopped\n");
    return 0;
}
