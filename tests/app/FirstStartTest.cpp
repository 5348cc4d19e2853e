/*
 * Takes the game from an empty data folder through the consent page to the menu, in two ways.
 * GameStart is stepped frame by frame and taps the button where it finds it, while App::Run plays
 * a parsed command line to its end and is judged by its log and the preferences it leaves. Both
 * rest on consent being stored in the data folder. The last test only parses the options for
 * scripted clicks and screenshots.
 */
#include "app/AppOptions.h"
#include "app/AppRunner.h"
#include "core/screens/LoadingState.h"
#include "engine/prefs/PreferenceStore.h"
#include "tests/app/GameStart.h"
#include "ui/menu/MenuState.h"

#include <atomic>
#include <gtest/gtest.h>

namespace {

using AppTesting::GameStart;

TEST(FirstStartTest, TheFirstStartAsksForConsentOnceAndBothStartsReachTheMenu) {
    Testing::TempFolder data;
    {
        // The inner block destroys this start before the second one opens the same folder, so the
        // second can know of the consent only from what was stored.
        GameStart first(data.path());
        ASSERT_TRUE(first.RunUntil<States::PolicyPopupState>(40));
        EXPECT_FALSE(Engine::SceneManager::GetSceneByName("Boot"));
        first.TapAccept();
        EXPECT_TRUE(first.IsCurrent<States::LoadingState>());
        // The limit counts from the start of the run, not from this call: a popup met just before
        // 40 s leaves about 20 s. False means only that no popup was seen, which a timeout gives
        // as well, hence the separate check of the current screen.
        EXPECT_FALSE(first.RunUntil<MainMenu::MenuState>(60));
        EXPECT_TRUE(first.IsCurrent<MainMenu::MenuState>());
    }
    GameStart second(data.path());
    EXPECT_FALSE(second.RunUntil<MainMenu::MenuState>(30));
    EXPECT_TRUE(second.IsCurrent<MainMenu::MenuState>());
}

// The scripted click of the screenshots tool lands on the accept button of the first start.
TEST(FirstStartTest, AScriptedClickAcceptsTheConsentPageOfAHeadlessRunThatLogsEachScreen) {
    Testing::TempFolder data;
    App::AppOptions options;
    // The click comes 31 s into a run of 50 s, so the popup must be up by then and the menu has
    // the remaining 19 s to appear.
    std::vector<std::string> args = {"--headless", "--fast",         "--seconds",
                                     "50",         "--script-click", "840,202@31"};
    ASSERT_FALSE(App::AppOptions::Parse(args, options));
    options.dataDir = data.path();
    std::atomic<bool> stop{false};
    // Created before the run, since it is the source of the screen lines read afterwards.
    Testing::LogCapture log;
    ASSERT_EQ(App::Run(options, stop), 0);

    // The run can be followed from its log: one line as each screen starts.
    std::vector<std::string> screens;
    for (const std::string& line : log.Texts(Engine::LogLevel::Info)) {
        if (line.starts_with("Screen started: ")) {
            // The prefix "Screen started: " is 16 characters long, so the screen's name is what
            // remains.
            screens.push_back(line.substr(16));
        }
    }
    // LoadingState is expected once, although the test above finds it current again after the
    // consent is accepted: coming back to it logs no second line.
    EXPECT_EQ(screens, (std::vector<std::string>{"States.LoadingState", "States.PolicyPopupState",
                                                 "MainMenu.MenuState"}));

    Engine::PreferenceStore store(data.path() / "preferences.sqlite");
    EXPECT_EQ(store.GetInt("starting.policy.shown"), 1);
    EXPECT_EQ(store.GetInt("hasShownDefaultRodo"), 1);
}

TEST(FirstStartTest, ScriptedClicksAndScreenshotsAreReadFromTheCommandLine) {
    App::AppOptions options;
    // The form is x,y@time with an optional +hold: "1.5,2@0+2.5" presses at (1.5, 2) at 0 s and
    // holds for 2.5 s.
    ASSERT_FALSE(App::AppOptions::Parse({"--script-click", "640,282@31", "--script-click", "1.5,2@0+2.5",
                                         "--screenshot", "out/a@b.png@7.5"},
                                        options));
    ASSERT_EQ(options.scriptClicks.size(), 2u);
    EXPECT_FLOAT_EQ(options.scriptClicks[0].x, 640);
    EXPECT_FLOAT_EQ(options.scriptClicks[0].y, 282);
    EXPECT_DOUBLE_EQ(options.scriptClicks[0].atSeconds, 31);
    EXPECT_DOUBLE_EQ(options.scriptClicks[0].holdSeconds, 0) << "a tap";
    EXPECT_FLOAT_EQ(options.scriptClicks[1].x, 1.5f);
    EXPECT_DOUBLE_EQ(options.scriptClicks[1].holdSeconds, 2.5);
    ASSERT_EQ(options.screenshots.size(), 1u);
    EXPECT_EQ(options.screenshots[0].file, "out/a@b.png") << "the last '@' ends the file name";
    EXPECT_DOUBLE_EQ(options.screenshots[0].atSeconds, 7.5);
    // The last entry is well formed and is refused only because a screenshot is combined with
    // --headless. The others lack a part, put it in the wrong place, or have a negative or
    // non-numeric one.
    const std::vector<std::vector<std::string>> bad = {
        {"--script-click", "640,282"}, {"--script-click", "640@31"},  {"--script-click", "640@31,2"},
        {"--script-click", "x,2@1"},   {"--script-click", "1,-2@1"},  {"--script-click", "1,2@"},
        {"--script-click", "1,2@1+"},  {"--script-click", "1,2@1+-1"}, {"--screenshot", "shot.png"},
        {"--screenshot", "@3"},        {"--screenshot", "shot.png@soon"},
        {"--headless", "--screenshot", "shot.png@3"},
    };
    for (const auto& args : bad) {
        App::AppOptions rejected;
        EXPECT_TRUE(App::AppOptions::Parse(args, rejected)) << args.back();
    }
}

} // namespace
