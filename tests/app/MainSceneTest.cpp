/*
 * Loads the main scene in a test runtime to see which managers its container holds, then runs the
 * whole game twice on one data folder to see the session counter carried over in the stored
 * preferences.
 */
#include "app/scenes/MainScene.h"

#include "app/AppRunner.h"
#include "app/GameContent.h"
#include "core/connection/PlayerSession.h"
#include "core/managers/ManagersContainer.h"
#include "core/states/StateMachineManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scenes/SceneManager.h"
#include "tests/support/TestRuntime.h"

#include <atomic>
#include <gtest/gtest.h>

namespace {

TEST(MainSceneTest, BuildsTheContainerInitialisesItsManagersAndCountsTheSession) {
    Testing::TempFolder data;
    Testing::TestRuntime test({.persistentPreferences = true, .dataFolder = data.path()});
    App::RegisterGameContent();
    ASSERT_TRUE(Engine::SceneManager::LoadScene(App::MainSceneName));

    auto* container = Engine::FindObjectOfType<Common::Managers::ManagersContainer>();
    ASSERT_TRUE(container);
    std::vector<std::string> names;
    for (auto* manager : container->GetManagers()) {
        names.push_back(manager->GetType().Name());
    }
    // The comparison is exact in content and order, so adding, removing or moving a manager in the
    // scene means changing this list too.
    EXPECT_EQ(names, (std::vector<std::string>{"StateMachineManager", "DataAssetsManager", "CanvasManager",
                                               "ColorManager", "ScreenOrientationManager", "TapjoyManager",
                                               "IronSourceManager", "ModelManager"}));
    // The data folder is new, so this is the first session counted in it.
    EXPECT_EQ(Common::Utils::PlayerSession::GetSessionNo(), 1);
    EXPECT_TRUE(Common::Managers::Manager::Contains<Common::Managers::StateMachineManager>());
}

TEST(MainSceneTest, EachHeadlessRunOfTheGameRaisesTheSessionCounter) {
    Testing::TempFolder data;
    App::AppOptions options;
    options.headless = true;
    options.fast = true;
    // Five frames end each run, as nothing sets the stop flag; the session must be counted and
    // saved within them.
    options.frames = 5;
    options.dataDir = data.path();
    std::atomic<bool> stop{false};
    ASSERT_EQ(App::Run(options, stop), 0);
    // Same options and folder again: the first run stores 1, and this one raises it to 2.
    ASSERT_EQ(App::Run(options, stop), 0);

    Engine::PreferenceStore store(data.path() / "preferences.sqlite");
    EXPECT_EQ(store.GetInt(Common::Utils::PlayerSession::SESSION_NO_ID), 2);
}

} // namespace
