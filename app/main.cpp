#include "app/AppOptions.h"
#include "app/AppRunner.h"
#include "engine/log/Log.h"

#include <atomic>
#include <csignal>
#include <cstdio>

namespace {

std::atomic<bool> stopRequested{false};
volatile std::sig_atomic_t stopSignal = 0;

void OnSignal(int signal) {
    stopSignal = signal;
    stopRequested = true;
}

// SIGINT and SIGTERM end the run through the quit hooks from here on. A launcher may hold them
// blocked while it starts the game, so that none comes before this point: one held back is taken
// now.
void InstallStopHandlers() {
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    sigprocmask(SIG_UNBLOCK, &stops, nullptr);
}

} // namespace

int main(int argc, char** argv) {
    InstallStopHandlers(); // first: until then a stop signal ends the process without the quit hooks
    App::AppOptions options;
    if (auto error = App::AppOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), options)) {
        std::fprintf(stderr, "app: %s\n\n%s", error->c_str(), App::AppOptions::Usage().c_str());
        return 2;
    }
    if (options.help) {
        std::printf("%s", App::AppOptions::Usage().c_str());
        return 0;
    }
    // Only an executable made with the developer option reaches developer mode and its tools.
    options.developerBuild = GAME_DEVELOPER_BUILD != 0;
    if (auto refusal = App::Refusal(options)) {
        std::fprintf(stderr, "app: %s\n", refusal->c_str());
        return 2;
    }
    const int status = App::Run(options, stopRequested);
    if (stopRequested) {
        Engine::Log::Info(std::string("Stopped by ") + (stopSignal == SIGINT ? "SIGINT" : "SIGTERM") +
                          "; the quit hooks have run");
    }
    return status;
}
