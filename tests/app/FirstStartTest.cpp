#include "app/AppOptions.h"
#include "app/AppRunner.h"
#include "app/GameContent.h"
#include "core/states/LoadingState.h"
#include "core/states/StateMachineManager.h"
#include "engine/input/InputSystem.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "services/policy/PolicyPopupState.h"
#include "tests/support/TestRuntime.h"
#include "ui/menu/MenuState.h"

#include <atomic>
#include <gtest/gtest.h>

using Common::Managers::StateMachineManager;

namespace {

// One start of the game from the boot scene on the data folder, stepped by hand.
class GameStart {
public:
    explicit GameStart(const std::filesystem::path& data)
        : test({.persistentPreferences = true, .dataFolder = data}) {
        App::RegisterGameContent();
        Engine::SceneManager::LoadScene(Engine::SceneManager::NameOfBuildIndex(0));
    }

    template <class T> bool IsCurrent() const {
        // Looked up in the scenes: the service lookup would make a container of its own before
        // the main scene is loaded.
        const auto* machine = Engine::FindObjectOfType<StateMachineManager>();
        return machine && machine->IsCurrentStateA<T>();
    }
    // Runs frames until a T is the current screen, at most until `limit` seconds from start;
    // answers whether a consent popup was on top on the way.
    template <class T> bool RunUntil(double limit) {
        bool popupSeen = false;
        while (!IsCurrent<T>() && Engine::Time::realtimeSinceStartup() < limit) {
            test.Frame(0.1);
            popupSeen = popupSeen || IsCurrent<States::PolicyPopupState>();
        }
        return popupSeen;
    }
    // Taps the middle of the popup's accept button as a player would.
    void TapAccept() {
        auto* machine = Engine::FindObjectOfType<StateMachineManager>();
        auto* popup = machine->GetStateInstance<States::PolicyPopupState>();
        const Engine::Rect bounds =
            Engine::GetRectTransform(popup->connector()->rightButton->gameObject())->WorldBounds();
        Engine::InputSystem& input = Engine::InputSystem::Get();
        const int finger = input.BeginTouch(bounds.center());
        test.Frame(0.1);
        input.EndTouch(finger, bounds.center());
        test.Frame(0.1);
    }

    Testing::TestRuntime test;
};

TEST(FirstStartTest, TheFirstStartAsksForConsentOnceAndBothStartsReachTheMenu) {
    Testing::TempFolder data;
    {
        GameStart first(data.path());
        ASSERT_TRUE(first.RunUntil<States::PolicyPopupState>(40));
        EXPECT_FALSE(Engine::SceneManager::GetSceneByName("Boot"));
        first.TapAccept();
        EXPECT_TRUE(first.IsCurrent<States::LoadingState>());
        EXPECT_FALSE(first.RunUntil<MainMenu::MenuState>(60));
        EXPECT_TRUE(first.IsCurrent<MainMenu::MenuState>());
    }
    GameStart second(data.path());
    EXPECT_FALSE(second.RunUntil<MainMenu::MenuState>(30));
    EXPECT_TRUE(second.IsCurrent<MainMenu::MenuState>());
}

// The scripted click of the screenshots tool lands on the accept button of the first start.
TEST(FirstStartTest, AScriptedClickAcceptsTheConsentPageOfAHeadlessRun) {
    Testing::TempFolder data;
    App::AppOptions options;
    std::vector<std::string> args = {"--headless", "--fast",         "--seconds",
                                     "33",         "--script-click", "640,282@31"};
    ASSERT_FALSE(App::AppOptions::Parse(args, options));
    options.dataDir = data.path();
    std::atomic<bool> stop{false};
    ASSERT_EQ(App::Run(options, stop), 0);

    Engine::PreferenceStore store(data.path() / "preferences.sqlite");
    EXPECT_EQ(store.GetInt("starting.policy.shown"), 1);
    EXPECT_EQ(store.GetInt("hasShownDefaultRodo"), 1);
}

TEST(FirstStartTest, ScriptedClicksAreReadFromTheCommandLine) {
    App::AppOptions options;
    ASSERT_FALSE(
        App::AppOptions::Parse({"--script-click", "640,282@31", "--script-click", "1.5,2@0"}, options));
    ASSERT_EQ(options.scriptClicks.size(), 2u);
    EXPECT_FLOAT_EQ(options.scriptClicks[0].x, 640);
    EXPECT_FLOAT_EQ(options.scriptClicks[0].y, 282);
    EXPECT_DOUBLE_EQ(options.scriptClicks[0].atSeconds, 31);
    EXPECT_FLOAT_EQ(options.scriptClicks[1].x, 1.5f);
    for (const char* bad : {"640,282", "640@31", "640@31,2", "x,2@1", "1,-2@1", "1,2@"}) {
        App::AppOptions rejected;
        EXPECT_TRUE(App::AppOptions::Parse({"--script-click", bad}, rejected)) << bad;
    }
}

} // namespace
