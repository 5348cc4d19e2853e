#include "tools/roomload/ServerProcess.h"

#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace Tools::RoomLoad {

namespace {

// Reads one line from a descriptor, byte by byte (the pipe is shared with nobody); false at its end.
bool ReadLine(int fd, std::string& line) {
    line.clear();
    char c = 0;
    while (true) {
        ssize_t n = read(fd, &c, 1);
        if (n <= 0) {
            return !line.empty();
        }
        if (c == '\n') {
            return true;
        }
        line.push_back(c);
    }
}

} // namespace

ServerProcess::~ServerProcess() {
    if (pid_ > 0) {
        Stop();
    }
}

bool ServerProcess::Start(const std::string& exe, const std::vector<std::string>& arguments,
                          std::string& error) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        error = "cannot open a pipe";
        return false;
    }
    pid_ = fork();
    if (pid_ < 0) {
        error = "cannot start a process";
        return false;
    }
    if (pid_ == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        std::vector<char*> argv{const_cast<char*>(exe.c_str())};
        for (const auto& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        execv(exe.c_str(), argv.data());
        std::perror(exe.c_str());
        _exit(127);
    }
    close(pipeEnds[1]);
    output_ = pipeEnds[0];

    std::string line;
    unsigned port = 0;
    std::size_t hosts = 0;
    if (!ReadLine(output_, line) ||
        std::sscanf(line.c_str(), "listening on %*s port %u hosts %zu", &port, &hosts) != 2) {
        error = "the room server did not start listening (" + line + ")";
        Stop();
        return false;
    }
    port_ = static_cast<std::uint16_t>(port);
    hosts_ = hosts;
    reader_ = std::thread([this] {
        std::string next;
        while (ReadLine(output_, next)) {
            std::lock_guard lock(mutex_);
            lastStats_ = next;
        }
    });
    return true;
}

std::optional<double> ServerProcess::CpuSeconds() const {
    std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The command name may hold spaces; the fields after it are counted from its closing bracket.
    auto close = text.rfind(')');
    if (close == std::string::npos) {
        return std::nullopt;
    }
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    unsigned long long user = 0, system = 0;
    for (int index = 3; fields >> field; ++index) {
        if (index == 14) {
            user = std::stoull(field);
        } else if (index == 15) {
            system = std::stoull(field);
            return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
        }
    }
    return std::nullopt;
}

std::string ServerProcess::LastStatsLine() const {
    std::lock_guard lock(mutex_);
    return lastStats_;
}

bool ServerProcess::Stop() {
    if (pid_ <= 0) {
        return false;
    }
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    if (reader_.joinable()) {
        reader_.join();
    }
    if (output_ >= 0) {
        close(output_);
        output_ = -1;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace Tools::RoomLoad
