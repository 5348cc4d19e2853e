#pragma once

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace AppTesting {

// Runs that executable of the game with `args`, its output going to `log`, in this process's environment
// less the variables named in `unset`; answers its exit status.
inline int RunAppAt(const char* executable, const std::vector<std::string>& args, const std::filesystem::path& log,
                    const std::vector<std::string>& unset = {}) {
    std::vector<char*> argv{const_cast<char*>(executable)};
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<char*> env;
    for (char** variable = environ; *variable; ++variable) {
        const std::string entry = *variable;
        const std::string name = entry.substr(0, entry.find('='));
        if (std::find(unset.begin(), unset.end(), name) == unset.end()) {
            env.push_back(*variable);
        }
    }
    env.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, executable, &actions, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return -1;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The game's executable as the tests' build makes it (a developer build when it has tests).
inline int RunApp(const std::vector<std::string>& args, const std::filesystem::path& log,
                  const std::vector<std::string>& unset = {}) {
    return RunAppAt(GAME_APP_PATH, args, log, unset);
}

} // namespace AppTesting
