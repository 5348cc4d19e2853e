#include "tests/support/TestRuntime.h"

#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The earliest a stop signal can come: already waiting when the game's process starts (its
// launcher held it blocked). It must end the run through the quit hooks, not kill the process.
TEST(StopSignalTest, ASigtermWaitingAtTheStartEndsTheRunCleanly) {
    Testing::TempFolder folder;
    const std::filesystem::path log = folder.path() / "run.log";
    const std::string data = (folder.path() / "data").string();
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // Only async-signal-safe calls between fork and exec.
        const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, STDOUT_FILENO);
        dup2(out, STDERR_FILENO);
        sigset_t term;
        sigemptyset(&term);
        sigaddset(&term, SIGTERM);
        sigprocmask(SIG_BLOCK, &term, nullptr);
        kill(getpid(), SIGTERM); // pending, and it stays pending across exec
        execl(GAME_APP_PATH, GAME_APP_PATH, "--headless", "--fast", "--frames", "3000", "--data-dir",
              data.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    const std::string output = Testing::ReadFile(log);
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status) << "\n" << output;
    EXPECT_EQ(WEXITSTATUS(status), 0) << output;
    EXPECT_NE(output.find("[info] Stopped by SIGTERM; the quit hooks have run"), std::string::npos) << output;
}

} // namespace
