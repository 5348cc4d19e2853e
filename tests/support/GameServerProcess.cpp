/*
 * Starts the server executable as a child whose standard output comes back through a pipe, and
 * ends it again. The constructor reads that pipe until the line announcing the address is complete
 * and takes the URL and port from it; Stop signals the child, reads the rest of its output and
 * reaps it. Run does the whole cycle at once for a command that ends by itself. They all wait
 * through ReadSome, so a child that falls silent does not hang a test.
 */
#include "tests/support/GameServerProcess.h"

#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Testing {
namespace {

constexpr const char* listening = "gameserver: listening on ";

enum class PipeRead { Some, End, Silence };

// Appends what the pipe holds: Some, or End when the writer is gone, or Silence after 10 s
// without a byte.
PipeRead ReadSome(int fd, std::string& into) {
    pollfd waiting{fd, POLLIN, 0};
    // The limit starts anew with each call, so a slow child that keeps writing is not cut off. A
    // failed poll counts as silence too.
    if (poll(&waiting, 1, 10'000) <= 0) {
        return PipeRead::Silence;
    }
    char buffer[512];
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) {
        return PipeRead::End;
    }
    into.append(buffer, static_cast<size_t>(n));
    return PipeRead::Some;
}

} // namespace

GameServerProcess::GameServerProcess(std::filesystem::path dataFile) {
    if (dataFile.empty()) {
        folder_ = std::make_unique<TempFolder>();
        dataFile = folder_->path() / "gameserver.sqlite";
    }
    dataFile_ = dataFile;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        throw std::runtime_error("pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    const std::string data = dataFile_.string();
    const char* argv[] = {GAMESERVER_EXECUTABLE, "--port", "0", "--data", data.c_str(), nullptr};
    int spawned = posix_spawn(&pid_, GAMESERVER_EXECUTABLE, &actions, nullptr, const_cast<char* const*>(argv),
                              environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end has to go: while it is open, the pipe never reports its
    // end, even after the child has exited.
    close(pipeEnds[1]);
    stdout_ = pipeEnds[0];
    if (spawned != 0) {
        // A constructor that throws gets no destructor call, so the read end is closed by hand
        // here, and Stop does the cleaning up in the failure below.
        close(stdout_);
        throw std::runtime_error(std::string("cannot start ") + GAMESERVER_EXECUTABLE);
    }
    size_t line = std::string::npos;
    // A read can end in the middle of the line, so finding the prefix is not enough: the newline
    // after it shows that the whole address has arrived.
    while ((line = output_.find(listening)) == std::string::npos || output_.find('\n', line) == std::string::npos) {
        if (ReadSome(stdout_, output_) != PipeRead::Some) {
            Stop(SIGKILL);
            throw std::runtime_error("the game server did not start: " + output_);
        }
    }
    const size_t start = line + std::string(listening).size();
    url_ = output_.substr(start, output_.find('\n', start) - start);
    port_ = std::atoi(url_.substr(url_.rfind(':') + 1).c_str());
}

int GameServerProcess::Run(const std::vector<std::string>& args, std::string& output) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        throw std::runtime_error("pipe");
    }
    std::vector<char*> argv{const_cast<char*>(GAMESERVER_EXECUTABLE)};
    for (const std::string& arg : args) {
        // These pointers lead into the caller's strings, which outlive the spawn call.
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, GAMESERVER_EXECUTABLE, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        throw std::runtime_error(std::string("cannot start ") + GAMESERVER_EXECUTABLE);
    }
    PipeRead read = PipeRead::Some;
    // The output is read to its end before waitpid: a child blocked on a full pipe would never
    // exit.
    while ((read = ReadSome(pipeEnds[0], output)) == PipeRead::Some) {
    }
    if (read == PipeRead::Silence) {
        kill(pid, SIGKILL);
    }
    close(pipeEnds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

GameServerProcess::~GameServerProcess() {
    Stop(SIGTERM);
}

int GameServerProcess::Stop(int signal, std::string* output) {
    int status = 0;
    // Once the process is reaped pid_ is -1, so a later call, such as the destructor's after a
    // test's own Stop, sends no signal and answers 0 with the output kept from before.
    if (pid_ > 0) {
        kill(pid_, signal);
        PipeRead read = PipeRead::Some;
        while ((read = ReadSome(stdout_, output_)) == PipeRead::Some) {
        }
        // A process silent for 10 s after the signal is not stopping: it is killed.
        if (read == PipeRead::Silence) {
            kill(pid_, SIGKILL);
        }
        waitpid(pid_, &status, 0);
        pid_ = -1;
        close(stdout_);
    }
    if (output) {
        *output = output_;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace Testing
