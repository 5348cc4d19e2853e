#include "app/AppOptions.h"
#include "app/AppRunner.h"

#include <csignal>
#include <cstdio>

namespace {
std::atomic<bool> stopRequested{false};
void OnSignal(int) {
    stopRequested = true;
}
} // namespace

int main(int argc, char** argv) {
    App::AppOptions options;
    if (auto error = App::AppOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), options)) {
        std::fprintf(stderr, "app: %s\n\n%s", error->c_str(), App::AppOptions::Usage().c_str());
        return 2;
    }
    if (options.help) {
        std::printf("%s", App::AppOptions::Usage().c_str());
        return 0;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    return App::Run(options, stopRequested);
}
