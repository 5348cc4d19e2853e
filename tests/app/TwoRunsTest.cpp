#include "engine/prefs/PreferenceStore.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/TestRuntime.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

// Runs the game's executable with `args`, its output going to `log`; answers its exit status.
int RunApp(const std::vector<std::string>& args, const std::filesystem::path& log) {
    std::vector<char*> argv{const_cast<char*>(GAME_APP_PATH)};
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, GAME_APP_PATH, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return -1;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A match is a function of its seed and its inputs: two separate processes of the game, fresh
// data folders, one seed, fixed frames and the tap that accepts the consent page, end in the
// same state down to the last bit of every transform.
TEST(TwoRunsTest, TwoFastRunsWithOneSeedAndOneTapEndWithOneDigest) {
    Testing::TempFolder folder;
    std::string closed;
    {
        Testing::FakeGameServer gone; // every request is refused at once
        closed = gone.BaseUrl();
    }
    std::vector<std::string> digests;
    for (const char* run : {"first", "second"}) {
        const std::filesystem::path data = folder.path() / run, digest = folder.path() / (std::string(run) + ".digest");
        const std::vector<std::string> args = {"--headless", "--fast",           "--seed",          "4242",
                                               "--seconds",  "50",               "--script-click", "640,282@31",
                                               "--server-url", closed,           "--data-dir",     data.string(),
                                               "--digest",   digest.string()};
        const std::filesystem::path log = folder.path() / (std::string(run) + ".log");
        ASSERT_EQ(RunApp(args, log), 0) << Testing::ReadFile(log);
        digests.push_back(Testing::ReadFile(digest));
        ASSERT_NE(digests.back().find("state "), std::string::npos) << run;
        // The tap landed: the page was answered, so the runs did more than wait.
        Engine::PreferenceStore saved(data / "preferences.sqlite");
        EXPECT_EQ(saved.GetInt("starting.policy.shown"), 1) << run;
    }
    EXPECT_EQ(digests[0], digests[1]);
}

} // namespace
