#pragma once

#include <csignal>
#include <cstdio>
#include <exception>
#include <functional>
#include <pthread.h>
#include <string>

namespace Tools::GameServer {

// The life of a server program once its command line is read: SIGINT and SIGTERM blocked before
// any thread starts (so that every thread inherits the mask and the signals arrive only at the
// wait below, even from a shell that started the server with them ignored), `start` run (it makes
// and starts the server and answers the address it listens on), "<name>: listening on <address>"
// printed, then the wait for a stop signal and `stop`. Answers the exit status: 0, or 1 with the
// fault printed when starting or stopping threw.
inline int ServeUntilStopped(const char* name, const std::function<std::string()>& start,
                             const std::function<void()>& stop) {
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    try {
        const std::string address = start();
        std::printf("%s: listening on %s\n", name, address.c_str());
        std::fflush(stdout);
        int received = 0;
        sigwait(&stopSignals, &received);
        std::printf("%s: stopping (%s)\n", name, received == SIGINT ? "SIGINT" : "SIGTERM");
        stop();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", name, error.what());
        return 1;
    }
    std::printf("%s: stopped\n", name);
    return 0;
}

} // namespace Tools::GameServer
