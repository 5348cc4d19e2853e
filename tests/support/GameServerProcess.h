#pragma once

#include "tests/support/TestRuntime.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>
#include <sys/types.h>

namespace Testing {

// The game server's executable (build/tools/gameserver/gameserver) as a child process on
// 127.0.0.1, on a port the system picks, with a data file in a temporary folder of its own
// unless one is given. The constructor returns once the server listens; the destructor stops it
// with SIGTERM and waits for it. For tests of the executable itself, and of anything that needs
// the server in another process; tests that want to move the server's clock use LocalGameServer.
class GameServerProcess {
public:
    explicit GameServerProcess(std::filesystem::path dataFile = {});
    ~GameServerProcess();
    GameServerProcess(const GameServerProcess&) = delete;
    GameServerProcess& operator=(const GameServerProcess&) = delete;

    // "http://127.0.0.1:<port>/".
    const std::string& BaseUrl() const { return url_; }
    int port() const { return port_; }
    const std::filesystem::path& dataFile() const { return dataFile_; }

    // Runs the executable with `args` to its end (such as --stats-summary); answers its exit status
    // and what it wrote to its standard output and error.
    static int Run(const std::vector<std::string>& args, std::string& output);

    // Sends `signal` and waits for the process to end; answers its exit status (-1: killed by a
    // signal) and what it wrote to its standard output.
    int Stop(int signal, std::string* output = nullptr);

private:
    std::unique_ptr<TempFolder> folder_;
    std::filesystem::path dataFile_;
    pid_t pid_ = -1;
    int stdout_ = -1;
    std::string output_;
    std::string url_;
    int port_ = 0;
};

} // namespace Testing
