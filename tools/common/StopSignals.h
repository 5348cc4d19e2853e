#pragma once

#include <csignal>

namespace Tools {

// Set once SIGINT or SIGTERM has arrived: a server's loop ends when it sees it.
inline volatile std::sig_atomic_t stopRequested = 0;

// SIGINT and SIGTERM set stopRequested. The handler does not restart interrupted calls, so a loop
// waiting on its sockets wakes at once.
inline void OnStopSignals() {
    struct sigaction action {};
    action.sa_handler = [](int) { stopRequested = 1; };
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

} // namespace Tools
