/*
 * Runs a program with its two output streams tied to pipes, collects what it writes and waits for
 * its end. After the start, one loop reads both pipes until they close, and a second waits for the
 * process; both share a single deadline. The started and exited flags tell how far the run came,
 * and text read before a timeout stays in the result.
 */
#include "tools/notificationicons/ConverterRun.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Common::Managers::LocalNotifications {

namespace {

// Both ends of a pipe, closed when they go out of scope.
struct Pipe {
    // -1 marks an end that is not open, which keeps the destructor from closing a descriptor
    // twice.
    int ends[2] = {-1, -1};
    ~Pipe() {
        for (int end : ends) {
            if (end >= 0) {
                close(end);
            }
        }
    }
    // O_CLOEXEC keeps these descriptors out of the started program; the copies made by dup2 lack
    // the flag and stay open as its standard streams.
    bool Open() { return pipe2(ends, O_CLOEXEC) == 0; }
    void CloseWriteEnd() {
        close(ends[1]);
        ends[1] = -1;
    }
};

// Reads what is there; false at the end of the stream.
bool Drain(int descriptor, std::string& into) {
    char buffer[4096];
    ssize_t got = read(descriptor, buffer, sizeof buffer);
    if (got > 0) {
        into.append(buffer, static_cast<size_t>(got));
        return true;
    }
    // An interrupted or empty read leaves the stream open for another round; other errors count as
    // its end.
    return got < 0 && (errno == EINTR || errno == EAGAIN);
}

} // namespace

ConverterRun ConverterRun::Run(const std::string& program, const std::vector<std::string>& arguments, int timeoutMs) {
    ConverterRun run;
    Pipe output;
    Pipe errors;
    if (!output.Open() || !errors.Open()) {
        run.failure = std::string("pipe: ") + std::strerror(errno);
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, output.ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errors.ends[1], STDERR_FILENO);
    // The pointers refer to the caller's strings, which outlive the spawn call, and the list has
    // to end with a null pointer.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    pid_t child = -1;
    // posix_spawn returns its error number rather than setting errno, and takes the program as a
    // path without searching PATH.
    int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        run.failure = program + ": " + std::strerror(spawned);
        return run;
    }
    run.started = true;
    // A pipe ends only when its last writer is closed, so with these ends left open the reads
    // would never see the end of the stream.
    output.CloseWriteEnd();
    errors.CloseWriteEnd();

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    bool outputOpen = true;
    bool errorsOpen = true;
    // Both pipes are read in turn, since a program blocked on a full error pipe would never finish
    // its output.
    while (outputOpen || errorsOpen) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            break;
        }
        // poll skips a negative descriptor and reports no events for it, so a finished stream
        // stays quiet.
        pollfd watched[2] = {{outputOpen ? output.ends[0] : -1, POLLIN, 0}, {errorsOpen ? errors.ends[0] : -1, POLLIN, 0}};
        if (poll(watched, 2, static_cast<int>(left.count())) < 0 && errno != EINTR) {
            break;
        }
        if (outputOpen && (watched[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
            outputOpen = Drain(output.ends[0], run.output);
        }
        if (errorsOpen && (watched[1].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
            errorsOpen = Drain(errors.ends[0], run.errorOutput);
        }
    }
    int status = 0;
    pid_t waited = 0;
    // A process can close its streams before it exits, hence the separate wait. waitpid comes
    // before the clock check, so a process that has already ended is still collected when the
    // deadline has passed.
    while (true) {
        waited = waitpid(child, &status, WNOHANG);
        if (waited != 0 || std::chrono::steady_clock::now() >= deadline) {
            break;
        }
        usleep(1000);
    }
    if (waited == 0) {
        kill(child, SIGKILL);
        // The blocking wait collects the killed process, which would otherwise remain as a zombie.
        waitpid(child, &status, 0);
        return run;
    }
    run.exited = true;
    // A process ended by a signal gets 128 plus its number, as in shells: signal 9 gives 137.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

} // namespace Common::Managers::LocalNotifications
