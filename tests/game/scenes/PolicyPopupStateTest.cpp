/*
 * Drives the policy popups from settings to acceptance on the small screens scene. The start-up
 * reaches the menu first; then the settings are filled in and announced as downloaded, which puts
 * the popup state on top of the menu. Accepting one popup leads to the next, and the menu returns
 * when none is left.
 */
#include "services/policy/PolicyPopupState.h"

#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "services/policy/PolicyPopupModule.h"
#include "tests/game/scenes/ScreensScene.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

using Engine::PlayerPrefs;

namespace {

// The configured popups that a game screen finds due are shown one at a time and accepted once.
TEST(PolicyPopupStateTest, AScreensDuePopupsAreShownInTurnAndNotAgainOnceAccepted) {
    Testing::TestRuntime test;
    PlayerPrefs::SetInt("hasShownDefaultRodo", 1);
    PlayerPrefs::SetInt("starting.policy.shown", 1);
    ScreensTesting::ScreensScene scene;
    // The mediation service holds a reference to this field, so a value set after the scene was
    // built still reaches it.
    scene.interstitialReady = true;
    test.Frames(3);
    ASSERT_EQ(scene.machine->currentState(), scene.menu);

    Common::Model::Settings& settings = scene.model->safeModel()->settings();
    settings.SetBool("policy.check.enabled", true);
    settings.SetString("policy.check.states.1", "LoadingState MenuState");
    settings.SetString("policy.check.states.2", "*");
    // Popup 2 has a context, and its acceptance is stored under that name:
    // "policy.check.shown.terms" below.
    settings.SetString("policy.check.context.2", "terms");
    scene.model->ModelDownloaded();
    test.Frames(2);
    ASSERT_EQ(scene.machine->currentState(), scene.popup);
    EXPECT_FALSE(scene.menu->instantiatedTemplate()->activeSelf());

    for (int id : {1, 2}) {
        SCOPED_TRACE(id);
        ASSERT_EQ(scene.machine->currentState(), scene.popup);
        EXPECT_EQ(scene.popup->popupData().popupId, id);
        test.Frames(2); // laid out: the accept button works
        scene.popup->connector()->rightButton->onClick.Invoke();
        test.Frame();
        EXPECT_TRUE(Common::Managers::PolicyPopupModule::WasPolicyShown(id));
    }
    EXPECT_EQ(scene.machine->currentState(), scene.menu);
    EXPECT_TRUE(scene.menu->instantiatedTemplate()->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt("policy.check.shown.terms"), 1);
    // Extra frames give an accepted popup the chance to come back, which it must not.
    test.Frames(5);
    EXPECT_EQ(scene.machine->currentState(), scene.menu);
}

} // namespace
