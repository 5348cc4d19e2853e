#include "devtools/developermode/DeveloperModeBehaviour.h"
#include "engine/prefs/PreferenceStore.h"
#include "tests/app/AppProcess.h"
#include "tests/support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace DeveloperBuildRunTests {

// The hidden sequence tapped along the top edge of the screen from 2 s on, then a tap where the
// tests suite shows its developer button.
std::vector<std::string> ScriptedActivation() {
    std::vector<std::string> args;
    double at = 2.0;
    for (bool right : Common::Behaviours::DeveloperModeBehaviour::leftRightTapCheatSequence) {
        args.push_back("--script-click");
        args.push_back(std::string(right ? "960" : "320") + ",1010@" + std::to_string(at));
        at += 0.1;
    }
    args.push_back("--script-click");
    args.push_back("960,880@4.5");
    return args;
}

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each executable as it is built: the developer one (the tests' build) reaches developer mode with
// the presses of the hidden sequence and the suite's button, and its grants are stored; the
// player's executable, made without the developer option, takes the same presses and changes
// nothing.
TEST(DeveloperBuildRunTest, OnlyTheDeveloperExecutableReachesDeveloperModeAndItsGrants) {
    struct Case {
        const char* executable;
        bool developer;
    };
    for (const Case& run : {Case{GAME_APP_PATH, true}, Case{GAME_PLAYER_APP_PATH, false}}) {
        SCOPED_TRACE(run.executable);
        Testing::TempFolder data;
        std::vector<std::string> args{"--headless", "--fast", "--seconds", "6", "--seed", "1",
                                      "--data-dir", data.path().string()};
        const std::vector<std::string> presses = ScriptedActivation();
        args.insert(args.end(), presses.begin(), presses.end());
        const std::filesystem::path log = data.path() / "run.log";
        ASSERT_EQ(AppTesting::RunAppAt(run.executable, args, log), 0) << Read(log);

        const std::string output = Read(log);
        EXPECT_EQ(output.find("Developer build:") != std::string::npos, run.developer);
        EXPECT_EQ(output.find("Screen started: Common.Utils.TestsSuite.TestsSuiteState") != std::string::npos,
                  run.developer);
        Engine::PreferenceStore store(data.path() / "preferences.sqlite");
        EXPECT_EQ(store.GetInt("hc.value") >= 100000000, run.developer);
        EXPECT_EQ(store.GetInt("sc.value") >= 1000, run.developer);
    }
}

} // namespace DeveloperBuildRunTests
