#include "tests/app/AppProcess.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/TestRuntime.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using AppTesting::RunApp;

// `app --match 0` goes from the boot scene straight into a match against the bot and plays it to
// its end signal within 130 s of game time, then ends normally.
TEST(MatchRunTest, AWholeMatchAgainstTheBotPlaysToItsEnd) {
    Testing::TempFolder folder;
    std::string closed;
    {
        Testing::FakeGameServer gone; // every request is refused at once
        closed = gone.BaseUrl();
    }
    const std::filesystem::path log = folder.path() / "match.log";
    ASSERT_EQ(RunApp({"--match", "0", "--headless", "--fast", "--seconds", "130", "--seed", "12", "--server-url", closed,
                      "--data-dir", (folder.path() / "data").string()},
                     log),
              0)
        << Testing::ReadFile(log);
    const std::string text = Testing::ReadFile(log);
    const size_t chosen = text.find("Match against the bot in arena 0 (Meadow)");
    const size_t started = text.find("Match started");
    const size_t ended = text.find("Match ended after 120.0 s of play");
    ASSERT_NE(chosen, std::string::npos) << text;
    ASSERT_NE(started, std::string::npos) << text;
    ASSERT_NE(ended, std::string::npos) << text;
    EXPECT_LT(chosen, started);
    EXPECT_LT(started, ended);
    EXPECT_EQ(text.find("Exception in"), std::string::npos) << "no hook or routine failed";
}

// An arena index the game does not have is refused with a message and status 2 before the game
// starts (no seed is picked, no data folder is made).
TEST(MatchRunTest, AnUnknownArenaIsRefusedBeforeAnythingStarts) {
    Testing::TempFolder folder;
    const std::filesystem::path log = folder.path() / "refused.log", data = folder.path() / "data";
    EXPECT_EQ(RunApp({"--match", "40", "--headless", "--fast", "--data-dir", data.string()}, log), 2);
    const std::string text = Testing::ReadFile(log);
    EXPECT_NE(text.find("app: no arena 40: the arenas are 0 to "), std::string::npos) << text;
    EXPECT_EQ(text.find("seed"), std::string::npos) << text;
    EXPECT_FALSE(std::filesystem::exists(data));
}

// Without a display a windowed run says why and ends with status 1 at once, instead of playing
// in a window nobody can see.
TEST(MatchRunTest, AWindowedRunWithoutADisplaySaysSoAndEnds) {
    Testing::TempFolder folder;
    const std::filesystem::path log = folder.path() / "no-display.log";
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(RunApp({"--seconds", "30", "--data-dir", (folder.path() / "data").string()}, log,
                     {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}),
              1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << "it ends at once, not after the run";
    const std::string text = Testing::ReadFile(log);
    EXPECT_NE(text.find("No window: neither DISPLAY nor WAYLAND_DISPLAY is set"), std::string::npos) << text;
    EXPECT_NE(text.find("run it with --headless"), std::string::npos) << text;
}

} // namespace
