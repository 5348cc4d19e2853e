/*
 * Checks that clicks, keys and screenshots scheduled in game seconds take effect on the right
 * frames. The tests step a runtime by hand, 0.25 s at a time: BeforeFrame lets the script act on
 * the time reached so far, then Frame runs the game with that input, and screenshots also get an
 * AfterFrame call once the frame is done. The click and key tests write down what the input system
 * reports after each frame and compare the whole sequence.
 */
#include "app/AppOptions.h"
#include "app/ScriptedClicks.h"
#include "app/ScriptedKeys.h"
#include "app/ScriptedScreenshots.h"
#include "engine/display/Display.h"
#include "engine/input/InputSystem.h"
#include "tests/support/TestRuntime.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The phases of the fingers down this frame, in finger order, as "0:Began".
std::vector<std::string> Fingers() {
    // Indexed by the phase's numeric value, so the order here must match the enum's.
    static const char* names[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
    std::vector<std::string> fingers;
    for (const Engine::Touch& touch : Engine::InputSystem::Get().touches()) {
        fingers.push_back(std::to_string(touch.fingerId) + ":" + names[static_cast<int>(touch.phase)]);
    }
    return fingers;
}

// A tap lasts one frame; a hold stays down beside it until its time is up.
TEST(ScriptedClicksTest, ATapIsReleasedAtTheNextFrameAndAHoldAfterItsTime) {
    Testing::TestRuntime test;
    App::ScriptedClicks clicks({{10, 10, 0.5, 0}, {300, 20, 0.2, 0.6}});
    std::vector<std::vector<std::string>> frames;
    for (int i = 0; i < 6; ++i) {
        clicks.BeforeFrame();
        test.Frame(0.25);
        frames.push_back(Fingers());
    }
    using F = std::vector<std::string>;
    // Frame i starts at i * 0.25 s. The hold is listed second but is due first, so it becomes
    // finger 0: it begins at 0.25, the first start past 0.2, and ends at 1.0, the first past 0.2 +
    // 0.6 = 0.8. The tap begins at 0.5 and ends at 0.75.
    EXPECT_EQ(frames, (std::vector<F>{{}, {"0:Began"}, {"0:Stationary", "1:Began"}, {"0:Stationary", "1:Ended"},
                                      {"0:Ended"}, {}}));
}

// Keys are timed and held as clicks are: a press lasts one frame, a hold stays down beside another
// key until its time is up. The command line names them.
TEST(ScriptedKeysTest, KeysArePressedAndHeldAsClicksAre) {
    App::AppOptions options;
    // Parse answers nullopt when it accepts the arguments; the number after the plus is how long
    // the key is held.
    ASSERT_EQ(App::AppOptions::Parse({"--script-key", "w@0.2+0.6", "--script-key", "Space@0.5"}, options), std::nullopt);
    ASSERT_EQ(options.scriptKeys.size(), 2u);
    EXPECT_EQ(options.scriptKeys[0].key, Engine::KeyCode::W);
    EXPECT_EQ(options.scriptKeys[1].key, Engine::KeyCode::Space);
    App::AppOptions refused;
    EXPECT_NE(App::AppOptions::Parse({"--script-key", "Shift@1"}, refused), std::nullopt);
    EXPECT_NE(App::AppOptions::Parse({"--script-key", "W"}, refused), std::nullopt);

    Testing::TestRuntime test;
    App::ScriptedKeys keys(options.scriptKeys);
    std::vector<std::string> frames;
    for (int i = 0; i < 6; ++i) {
        keys.BeforeFrame();
        test.Frame(0.25);
        const Engine::InputSystem& input = Engine::InputSystem::Get();
        frames.push_back(std::string(input.key(Engine::KeyCode::W) ? "W" : "-") + (input.key(Engine::KeyCode::Space) ? "S" : "-"));
    }
    EXPECT_EQ(frames, (std::vector<std::string>{"--", "W-", "WS", "W-", "--", "--"}));
}

// Asks for a copy of the frame it is given as its capture.
class CopyingDisplay : public Engine::Display {
public:
    // Fills the image at once with two RGBA pixels (2 * 1 * 4 = 8 bytes), so there is something to
    // save without any rendering.
    void CaptureNextFrame() override {
        ++asked;
        captured_ = Engine::FrameImage{2, 1, {255, 0, 0, 255, 0, 0, 255, 255}};
    }
    int asked = 0;
};

TEST(ScriptedScreenshotsTest, EachShotIsTheFrameAfterItsTimeAndAMissedOrUnwritableShotFailsTheRun) {
    Testing::TempFolder folder;
    const auto file = [&](const std::string& name) { return folder.path() / name; };
    struct Case {
        const char* name;
        std::vector<App::ScriptedScreenshot> shots;
        int asked;
        bool saved;
    };
    // Four frames cover 1 s, so the shot at 9 s is never asked for, while the one into the missing
    // folder is asked for and fails when it is written.
    const std::vector<Case> cases = {
        {"two shots in order", {{file("b.png"), 0.6}, {file("a.png"), 0.1}}, 2, true},
        {"one the run does not reach", {{file("c.png"), 0.1}, {file("late.png"), 9}}, 1, false},
        {"one into a missing folder", {{file("none/d.png"), 0.1}}, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::TestRuntime test;
        Testing::LogCapture log;
        CopyingDisplay display;
        App::ScriptedScreenshots shots(c.shots, &display);
        for (int i = 0; i < 4; ++i) {
            shots.BeforeFrame();
            test.Frame(0.25);
            shots.AfterFrame();
        }
        EXPECT_EQ(display.asked, c.asked);
        EXPECT_EQ(shots.Finish(), c.saved);
        EXPECT_EQ(log.Texts(Engine::LogLevel::Error).empty(), c.saved);
    }
    // The folder is shared by the cases. c.png must be there although its run failed: a missed
    // shot does not undo one already taken.
    for (const char* saved : {"a.png", "b.png", "c.png"}) {
        EXPECT_GT(std::filesystem::file_size(file(saved)), 0u) << saved;
    }
    EXPECT_FALSE(std::filesystem::exists(file("late.png")));
}

} // namespace
