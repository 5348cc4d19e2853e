/*
 * Follows the loading screen from start to menu on a manual clock, with the consent page, the
 * downloaded settings and the interstitial as the things that may hold it up or speed it along.
 * Each test first chooses which flags earlier starts have left, then builds the scene on them and
 * runs to fixed moments. The managers in the scene record each consent they are told of, so the
 * tests can tell when it came and that it came once.
 */
#include "core/screens/LoadingState.h"

#include "core/connection/ConnectionInfoManager.h"
#include "core/managers/ManagersContainer.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/game/scenes/ScreensScene.h"
#include "tests/core/support/BuildScene.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>

using Engine::PlayerPrefs;
using ScreensTesting::ScreensScene;
using States::LoadingState;

namespace {

constexpr double frame = 0.1;

class LoadingStateTest : public ::testing::Test {
protected:
    LoadingStateTest() { test.emplace(); }

    // Loads the scene on a store that holds the flags of earlier starts.
    void Start(bool defaultRodoShown, bool initialPolicyShown) {
        // The flags go into the store before the scene is built, so the loading state finds them
        // as an earlier start would have left them.
        if (defaultRodoShown) {
            PlayerPrefs::SetInt(LoadingState::keyDefaultRodoShown, 1);
        }
        if (initialPolicyShown) {
            PlayerPrefs::SetInt("starting.policy.shown", 1);
        }
        scene.emplace();
    }
    Common::Managers::States::State* current() const { return scene->machine->currentState(); }
    // The argument is a moment on the clock and not a duration. Steps of 0.1 do not add up
    // exactly, and the small tolerance keeps 29.9 from costing one frame too many.
    void RunUntil(double seconds) {
        while (Engine::Time::realtimeSinceStartup() < seconds - 1e-6) {
            test->Frame(frame);
            // The menu never comes before consent.
            if (current() == scene->menu) {
                ASSERT_EQ(scene->first->consents.size(), 1u);
            }
        }
    }
    // Runs until consent is declared; answers when it was.
    double RunUntilConsent() {
        // There is no time limit here. If consent has already been declared, no frame runs and the
        // present time is returned.
        while (scene->first->consents.empty()) {
            test->Frame(frame);
        }
        return Engine::Time::realtimeSinceStartup();
    }
    void ExpectConsentOnceToEveryManager() const {
        // Comparing whole lists checks the count as well as the value: a second declaration would
        // fail just as a missing one would.
        EXPECT_EQ(scene->first->consents, std::vector<bool>{true});
        EXPECT_EQ(scene->second->consents, std::vector<bool>{true});
    }
    // The menu is still away just before `consent` + 15 s and on top in the frame after.
    void ExpectMenuFifteenSecondsAfter(double consent) {
        RunUntil(consent + 14.9);
        EXPECT_EQ(current(), scene->loading);
        // With frames of 0.1 s this stops at 15.3 s after consent, a few frames past the deadline.
        RunUntil(consent + 15.25);
        EXPECT_EQ(current(), scene->menu);
    }
    void AcceptThePopup() {
        ASSERT_EQ(current(), scene->popup);
        // The accept button works once the page has been laid out (after two frames' ends).
        for (int i = 0; i < 3 && !scene->popup->initialized(); ++i) {
            test->Frame(frame);
        }
        scene->popup->connector()->rightButton->onClick.Invoke();
        test->Frame(frame);
    }

    // The scene is declared after the runtime and so is destroyed before it. Code that replaces
    // the two must keep that order.
    std::optional<Testing::TestRuntime> test;
    std::optional<ScreensScene> scene;
};

TEST_F(LoadingStateTest, AFirstStartWithoutSettingsShowsTheDefaultPageAfterThirtySeconds) {
    Start(false, false);
    RunUntil(29.9);
    EXPECT_EQ(current(), scene->loading);
    EXPECT_TRUE(scene->first->consents.empty());
    // The clock stops at about 30.3 s, just past the wait for settings that never come.
    RunUntil(30.25);
    ASSERT_EQ(current(), scene->popup);
    EXPECT_TRUE(scene->first->consents.empty());

    const States::PolicyPopupData& page = scene->popup->popupData();
    EXPECT_EQ(page.popupId, 0);
    EXPECT_FALSE(page.showCheckbox);
    EXPECT_EQ(page.context, "RodoPolicy");
    EXPECT_EQ(page.messageKey, "policy.popup.message.rodo.short");
    EXPECT_EQ(page.url, LoadingState::ConstructRodoFullPolicyURL());
    // No settings were downloaded, so the message comes from the page's built-in text.
    EXPECT_EQ(scene->popup->connector()->message->text, page.defaultText);
    EXPECT_TRUE(scene->popup->connector()->leftButton->gameObject()->activeSelf()) << "More info: the policy page";
    EXPECT_FALSE(scene->loading->instantiatedTemplate()->activeSelf());
}

TEST_F(LoadingStateTest, SettingsWithTheConsentPageSwitchedOnShowItAtOnceOtherwiseConsentFollows) {
    for (bool enabled : {true, false}) {
        SCOPED_TRACE(enabled);
        // The second round needs a new start. The old scene goes first because the next line
        // destroys the runtime it was built on.
        scene.reset();
        test.emplace();
        Start(false, false);
        test->Frame(frame);
        // The switch is set before the download is announced, so the announcement finds the new
        // value.
        scene->model->safeModel()->settings().SetBool("policy.check.enabled", enabled);
        scene->model->ModelDownloaded();
        test->Frames(2, frame);
        if (enabled) {
            EXPECT_EQ(current(), scene->popup);
            EXPECT_TRUE(scene->first->consents.empty());
        } else {
            ExpectConsentOnceToEveryManager();
            ExpectMenuFifteenSecondsAfter(RunUntilConsent());
        }
    }
}

TEST_F(LoadingStateTest, ALaterStartOpensTheMenuOnAReadyInterstitialOrFifteenSecondsAfterConsent) {
    Start(true, true);
    const double consent = RunUntilConsent();
    // With both flags stored, consent does not wait the 30 s for settings.
    EXPECT_LT(consent, 0.25);
    ExpectConsentOnceToEveryManager();
    RunUntil(2);
    EXPECT_EQ(current(), scene->loading);
    scene->interstitialReady = true;
    test->Frames(2, frame);
    // The menu comes at about 2.2 s, long before the 15 s are over, so the ready interstitial must
    // have opened it.
    EXPECT_EQ(current(), scene->menu);
    // Runs past the moment when the 15 s would have ended, to show that consent is not declared
    // again.
    RunUntil(20);
    ExpectConsentOnceToEveryManager();
}

TEST_F(LoadingStateTest, ALaterStartWithoutAnInterstitialOpensTheMenuFifteenSecondsAfterConsent) {
    Start(true, true);
    ExpectMenuFifteenSecondsAfter(RunUntilConsent());
    ExpectConsentOnceToEveryManager();
}

TEST_F(LoadingStateTest, WithoutTheInitialPolicyFlagTheMenuWaitsForTheSettings) {
    Start(true, false);
    // Forty seconds outlast both the 30 s for settings and the 15 s after consent, so neither
    // timer can open the menu here.
    RunUntil(40);
    EXPECT_EQ(current(), scene->loading);
    ExpectConsentOnceToEveryManager();
    scene->model->ModelDownloaded();
    test->Frames(2, frame);
    EXPECT_EQ(current(), scene->menu);
}

TEST(LoadingStatePolicyAddressTest, IsTheProductionPolicyPageOverHttpsWithTheEscapedGameName) {
    Testing::TestRuntime test;
    CoreTesting::BuildScene([] {
        Engine::GameObject* root = Engine::GameObject::Create("Managers");
        root->AddComponent<Common::Managers::ManagersContainer>();
        Engine::GameObject::Create("ConnectionInfoManager", root)
            ->AddComponent<Common::Managers::ConnectionInfoManager>()
            ->gameName = "crystal arena&co";
    });
    // The space becomes %20 and the ampersand %26; left as it is, the ampersand would end the
    // gamename value and start another parameter.
    EXPECT_EQ(LoadingState::ConstructRodoFullPolicyURL(),
              "https://game.example.com/policy/policyOneStep?gamename=crystal%20arena%26co"
              "&packageid=com.example.crystalarena&platform=android");
}

// On a store kept in a folder: what an accepted page stores is on disk before anything else is
// saved.
class LoadingStateAcceptanceTest : public LoadingStateTest {
protected:
    // The base fixture has already made a runtime with its own store. It is replaced here, before
    // Start writes any flag, and the folder member is ready by the time this body runs.
    LoadingStateAcceptanceTest() {
        test.reset();
        test.emplace(Testing::TestRuntime::Options{.persistentPreferences = true, .dataFolder = data.path()});
    }
    Testing::TempFolder data;
};

TEST_F(LoadingStateAcceptanceTest, AcceptingTheDefaultPageDeclaresConsentSavesBothFlagsAndOpensTheMenuLater) {
    Start(false, false);
    RunUntil(30.25);
    AcceptThePopup();
    const double accepted = Engine::Time::realtimeSinceStartup();
    EXPECT_EQ(current(), scene->loading);
    ExpectConsentOnceToEveryManager();

    // A second store opened on the same file, while the game is still running, sees what has been
    // written and not what the game merely holds in memory.
    Engine::PreferenceStore onDisk(data.path() / "preferences.sqlite");
    // The last two keys end in the page's id, 0, and its context, RodoPolicy.
    for (const char* key : {"hasShownDefaultRodo", "starting.policy.shown", "policy.check.shown.0",
                            "policy.check.shown.RodoPolicy"}) {
        EXPECT_EQ(onDisk.GetInt(key), 1) << key;
    }
    test->Frame(frame);
    // The test announces no download itself; accepting the page leads to it within a frame.
    EXPECT_TRUE(scene->model->modelDownloaded());

    ExpectMenuFifteenSecondsAfter(accepted);
    ExpectConsentOnceToEveryManager();
}

} // namespace
