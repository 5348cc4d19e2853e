#include "engine/prefs/PreferenceStore.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestRuntime.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace {

// The balance stored in the data folder's store now, -1 while it holds none.
int StoredCoins(const std::filesystem::path& data) {
    const std::filesystem::path file = data / "preferences.sqlite";
    if (!std::filesystem::exists(file)) {
        return -1;
    }
    const auto store = Engine::PreferenceStore::ReadOnlyCopy(file, "a copy for the test");
    return store->HasKey("sc.value") ? store->GetInt("sc.value") : -1;
}

// A match's rewards are paid when the match is decided, lost or won, before any button on the way
// back is pressed: a game killed (SIGKILL, as a phone kills a game) right after the decision keeps
// them, and the next start holds them.
TEST(MatchRewardsKillTest, TheRewardsOfADecidedMatchOutliveAKill) {
    Testing::TempFolder folder;
    std::string closed;
    {
        Testing::FakeGameServer gone; // every request is refused at once
        closed = gone.BaseUrl();
    }
    const std::filesystem::path log = folder.path() / "match.log", data = folder.path() / "data";
    const std::vector<std::string> args{
        GAME_APP_PATH, "--match",      "0",    "--headless", "--fast",     "--seconds", "600", "--seed",
        "12",          "--server-url", closed, "--data-dir", data.string()};
    std::vector<char*> argv;
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t game = 0;
    ASSERT_EQ(posix_spawn(&game, GAME_APP_PATH, &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);

    // The decision, then its frame's commit; the game runs on (--seconds 600) until killed.
    bool decided = false;
    int coins = -1;
    for (auto until = std::chrono::steady_clock::now() + std::chrono::minutes(4);
         std::chrono::steady_clock::now() < until && coins <= 0;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        decided = decided || Testing::ReadFile(log).find("Match decided:") != std::string::npos;
        if (decided) {
            coins = StoredCoins(data);
        }
    }
    kill(game, SIGKILL);
    int status = 0;
    waitpid(game, &status, 0);
    ASSERT_TRUE(decided) << Testing::ReadFile(log);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the game was still running when killed";
    // Lost in the Meadow: the built-in settings pay 10 coins ("rewards.lose.0").
    EXPECT_EQ(StoredCoins(data), 10) << Testing::ReadFile(log);
    EXPECT_EQ(Testing::ReadFile(log).find("Screen started: States.ClaimRewardsState"), std::string::npos)
        << "paid before the way back";
}

} // namespace
