/*
 * Runs the cross-promotion server as a command: it parses the arguments, then hands a start step
 * and a stop step to ServeUntilStopped, whose result becomes the exit code. A bad argument prints
 * the usage to stderr and exits 2.
 */
#include "tools/crosspromoserver/CommandLine.h"
#include "tools/gameserver/ServeUntilStopped.h"

#include <cstdio>
#include <memory>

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
    // Declared outside the lambdas because both capture it by reference: the first makes it, the
    // second ends it.
    std::unique_ptr<CrosspromoServer> server;
    return Tools::GameServer::ServeUntilStopped(
        "crosspromoserver",
        [&] {
            server = std::make_unique<CrosspromoServer>(line.options);
            server->Start();
            return server->publicUrl();
        },
        [&] {
            server->Stop();
            server.reset();
        });
}
