/*
 * Drives the popup that offers an ad through its outcomes: watched, started at once, broken off,
 * no ad while online and no ad while offline. Its ads come from one scripted step, and the test
 * itself calls that step's completion, so the popup stays in its waiting state until the test
 * decides how the ad ended. A test usually builds a parameter, pushes the popup, taps the watch
 * button, completes the ad and runs a frame. Then it looks at the reported outcomes, the popup's
 * state and the visible content.
 */
#include "ads/watchads/WatchXAdsPopUpState.h"

#include "ads/waterfall/AdWaterfall.h"
#include "core/states/StateMachineManager.h"
#include "engine/device/Application.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/translations/TranslateText.h"
#include "tests/ads/support/DeviceReachability.h"
#include "tests/ads/waterfall/support/RecordingStep.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/support/TestRuntime.h"
#include "tests/ui/popups/PopupsScene.h"

#include <gtest/gtest.h>

using ::States::WatchXAdsPopUpState;
using ::States::WatchXAdsPopUpState_State;
using ::States::WatchXAdsPopUpStateStartParameter;
using Common::Waterfall::AdWaterfall;
using Common::Waterfall::AdWaterfallType;
using Strings = std::vector<std::string>;

namespace WatchXAdsPopUpStateTests {

// The popup over a plain screen, its ads from a waterfall of one scripted rewarded step "R".
class WatchXAdsPopUpStateTest : public ::testing::Test {
protected:
    // The reachability goes into the configuration of the runtime, so it is fixed at construction.
    // A derived fixture passes another value to go offline.
    explicit WatchXAdsPopUpStateTest(Engine::NetworkReachability reachability =
                                         Engine::NetworkReachability::ReachableViaLocalAreaNetwork)
        : test(AdsTesting::DeviceWith(reachability)) {
        // Both templates are registered before the popups are loaded, so that they can be found by
        // name when the popup builds its view.
        Engine::Resources::RegisterPrefab(WatchXAdsPopUpState::viewTemplate, ::States::BuildWatchXAdsPopUpStateView);
        Engine::Resources::RegisterPrefab(WatchXAdsPopUpState::pictureTemplate,
                                          ::States::BuildWatchXAdsPopUpPictureView);
        machine = PopupsTesting::LoadPopups([&](Engine::GameObject*, Engine::GameObject* states) {
            popup = CoreTesting::AddManager<WatchXAdsPopUpState>(states);
        });
        // The only rewarded step, so each rewarded ad the popup asks for ends up at "R" and its
        // script.
        AdWaterfall::get().RegisterSteps(AdWaterfallType::REWARDED,
                                         WaterfallTesting::List(script, AdWaterfallType::REWARDED, {"R"}));
        test.Frame();
    }
    // A parameter whose callback writes down every outcome.
    std::shared_ptr<WatchXAdsPopUpStateStartParameter> Parameter() {
        auto parameter = std::make_shared<WatchXAdsPopUpStateStartParameter>();
        // The callback captures the fixture, so the outcomes of several parameters in one test
        // gather in the same list.
        parameter->adCallback = [this](bool watched) { outcomes.push_back(watched ? "watched" : "not watched"); };
        return parameter;
    }
    void Push(std::shared_ptr<WatchXAdsPopUpStateStartParameter> parameter) {
        machine->PushState<WatchXAdsPopUpState>(std::move(parameter));
        // The view is used right after this, so the push gets two frames to take effect.
        test.Frames(2);
    }
    ::States::WatchXAdsPopUpStateConnector& View() { return *popup->connector(); }
    void TapWatch() {
        // Runs the click handlers directly, without a touch, so it works whether or not the button
        // is visible.
        View().unlockButton.Get()->onClick.Invoke();
        test.Frame();
    }
    std::string Description() {
        // Reads the text component that is drawn, so the result includes whatever the translation
        // component did to the text.
        return View().popupDescription.Get()->GetGameObject().GetComponent<Engine::Text>()->text;
    }
    bool Shown(const Engine::Ref<Engine::GameObject>& object) { return object.Get()->activeSelf(); }
    bool Open() const { return machine->IsCurrentStateA<WatchXAdsPopUpState>(); }

    Testing::TestRuntime test;
    WaterfallTesting::Script script;
    Common::Managers::StateMachineManager* machine = nullptr;
    WatchXAdsPopUpState* popup = nullptr;
    Strings outcomes;
};

TEST_F(WatchXAdsPopUpStateTest, TheDescriptionShowsTheNumberInPlaceOfItsPlaceholderAndNothingElseOfTheServersText) {
    auto parameter = Parameter();
    parameter->translationKey = "";
    // Only the plain {0} is a placeholder, and both of its places are filled. {1}, {0:N2} and the
    // doubled brace stay as they are, where a general formatter would change or reject them.
    parameter->description = "Watch an ad to get {0} coins, {1} {0:N2} {{ {0}";
    int coins = 50;
    // The number is a function and not a value, so a refresh can pick up a later amount, here 70
    // in place of 50.
    parameter->numberOfAdsNeeded = [&coins] { return coins; };
    Push(parameter);
    EXPECT_EQ(Description(), "Watch an ad to get 50 coins, {1} {0:N2} {{ 50");
    coins = 70;
    View().popupDescription.Get()->ForceRefresh();
    test.Frame();
    EXPECT_EQ(Description(), "Watch an ad to get 70 coins, {1} {0:N2} {{ 70");
}

TEST_F(WatchXAdsPopUpStateTest, WithoutPicturesTheRowIsHiddenAndBothButtonHooksRun) {
    auto parameter = Parameter();
    Strings dressed;
    parameter->configWatchButton = [&](Engine::GameObject& button) { dressed.push_back(button.GetName()); };
    parameter->configCancelButton = [&](Engine::GameObject& button) { dressed.push_back(button.GetName()); };
    Push(parameter);
    EXPECT_FALSE(Shown(View().spritesToUnlockContaincer));
    // Each hook gets its own button, the watch button first.
    EXPECT_EQ(dressed, (Strings{"UnlockButton", "ReturnButton"}));
    EXPECT_TRUE(Shown(View().NormalModeContent));
    View().returnButton.Get()->onClick.Invoke();
    test.Frame();
    EXPECT_FALSE(Open());
}

TEST_F(WatchXAdsPopUpStateTest, EverySuccessTellsTheCallerAndKeepsTheOfferWithItsPicturesUntilOneTimeClosesIt) {
    auto parameter = Parameter();
    int asked = 0;
    parameter->getSprites = [&asked] {
        ++asked;
        // Three pictures the first time and two after that, so the count of children shows whether
        // the row was rebuilt. The entries are null pointers, and each still gets its place in the
        // row.
        return std::optional(std::vector<std::shared_ptr<Engine::Sprite>>(asked == 1 ? 3 : 2));
    };
    Push(parameter);
    EXPECT_EQ(View().spritesToUnlockContaincer.Get()->childCount(), 3);
    // Two rounds, because a success must leave the popup ready for another ad.
    for (int ad = 0; ad < 2; ++ad) {
        TapWatch();
        EXPECT_TRUE(Shown(View().waitingOverlayObject)) << "while the ad is pending";
        EXPECT_TRUE(popup->waitingForAdCallback);
        // The script holds a completion only after the step was asked to show, and at() throws
        // otherwise, so this also checks that the tap reached the ad.
        script.completions.at("R")(true);
        test.Frame();
        EXPECT_FALSE(Shown(View().waitingOverlayObject));
        EXPECT_EQ(popup->State_State, WatchXAdsPopUpState_State::AfterSuccess);
    }
    EXPECT_EQ(outcomes, (Strings{"watched", "watched"}));
    // Two and not five: the old pictures are removed before the new ones are added.
    EXPECT_EQ(View().spritesToUnlockContaincer.Get()->childCount(), 2) << "the content was refreshed";
    EXPECT_TRUE(Shown(View().NormalModeContent)) << "so the player can watch again";

    // Takes the popup off the stack, so that the one-time offer begins with a fresh push.
    machine->PopState();
    test.Frame();
    parameter = Parameter();
    parameter->oneTime = true;
    Push(parameter);
    TapWatch();
    script.completions.at("R")(true);
    test.Frame();
    EXPECT_FALSE(Open());
}

TEST_F(WatchXAdsPopUpStateTest, AnImmediateAdStartsAtOnceAndClosesThePopupAfterItsOutcome) {
    auto parameter = Parameter();
    parameter->immediatelyAd = true;
    Push(parameter);
    // The push alone has started the ad; nobody has tapped the watch button.
    EXPECT_EQ(script.calls, Strings{"R rewarded Rewarded"});
    script.completions.at("R")(true);
    test.Frame();
    EXPECT_EQ(outcomes, Strings{"watched"});
    // The popup closes without passing into AfterSuccess, unlike an ad started with the button.
    EXPECT_EQ(popup->State_State, WatchXAdsPopUpState_State::Before);
    EXPECT_FALSE(Open());
}

TEST_F(WatchXAdsPopUpStateTest, AnAdNotWatchedToItsEndShowsTheAdErrorWithoutTheWatchButton) {
    Push(Parameter());
    TapWatch();
    // False means that the ad did start but was not watched to its end, which is a different case
    // from a step that fails to show anything.
    script.completions.at("R")(false);
    test.Frame();
    EXPECT_EQ(outcomes, Strings{"not watched"});
    EXPECT_EQ(popup->State_State, WatchXAdsPopUpState_State::AfterAdError);
    EXPECT_TRUE(Shown(View().AdErrorModeContent));
    EXPECT_FALSE(Shown(View().NormalModeContent));
    EXPECT_FALSE(View().unlockButton.Get()->gameObject()->activeSelf());
}

TEST_F(WatchXAdsPopUpStateTest, NoAdWhileOnlineShowsTheNoAdContent) {
    // The step now refuses to show, so the outcome arrives during the tap and there is no
    // completion to call.
    script.failing = {"R"};
    Push(Parameter());
    TapWatch();
    EXPECT_EQ(outcomes, Strings{"not watched"});
    EXPECT_EQ(popup->State_State, WatchXAdsPopUpState_State::AfterNoAdError);
    EXPECT_TRUE(Shown(View().NoAdModeContent));
    // The device is online, so the missing ad is not blamed on the connection.
    EXPECT_FALSE(Shown(View().InternetModeContent));
}

// The same scene on a device that reports no network.
class WatchXAdsOfflineTest : public WatchXAdsPopUpStateTest {
protected:
    WatchXAdsOfflineTest() : WatchXAdsPopUpStateTest(Engine::NetworkReachability::NotReachable) {}
};

TEST_F(WatchXAdsOfflineTest, NoAdWhileOfflineShowsTheInternetErrorWithoutTheWatchButton) {
    // The same failure as in the online test; only the reachability differs, so that alone selects
    // the internet error.
    script.failing = {"R"};
    Push(Parameter());
    TapWatch();
    EXPECT_EQ(popup->State_State, WatchXAdsPopUpState_State::AfterInternetError);
    EXPECT_TRUE(Shown(View().InternetModeContent));
    EXPECT_FALSE(View().unlockButton.Get()->gameObject()->activeSelf());
    // No ad is pending after the failure, so the overlay must not stay and block the popup.
    EXPECT_FALSE(Shown(View().waitingOverlayObject));
}

} // namespace WatchXAdsPopUpStateTests
