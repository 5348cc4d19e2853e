#include "engine/prefs/PreferenceStore.h"
#include "tests/app/AppProcess.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using AppTesting::RunApp;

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
                                               "--seconds",  "50",               "--script-click", "840,202@31",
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
