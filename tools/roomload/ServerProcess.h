#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Tools::RoomLoad {

// A room server program started for a load run: on loopback, any free port, figures a second on
// its stdout, which a thread of ours reads.
class ServerProcess {
public:
    ServerProcess() = default;
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // Starts `exe` with the extra arguments and waits for it to listen; false with `error` set
    // when it does not.
    bool Start(const std::string& exe, const std::vector<std::string>& arguments, std::string& error);
    std::uint16_t port() const { return port_; }
    std::size_t hosts() const { return hosts_; }

    // The CPU time the process has used, in seconds (user and system, from /proc).
    std::optional<double> CpuSeconds() const;
    // The last line of figures the server printed.
    std::string LastStatsLine() const;

    // SIGTERM, then waits for the exit: true when it stopped cleanly with status 0.
    bool Stop();

private:
    int pid_ = -1;
    int output_ = -1;
    std::uint16_t port_ = 0;
    std::size_t hosts_ = 0;
    std::thread reader_;
    mutable std::mutex mutex_;
    std::string lastStats_;
};

} // namespace Tools::RoomLoad
