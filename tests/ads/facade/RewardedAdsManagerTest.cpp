/*
 * Follows a rewarded ad request from the asking to its payment or failure, with simulated frames
 * standing for real time. The fixture builds the popup state, the waiting cover and a single
 * scripted step; Ask then starts a request whose callbacks append to calls. A request ends through
 * the step's completion or, without one, through a deadline of five seconds, where an online
 * device pays and an offline one fails with a connection error. Tests therefore place their checks
 * by running frames before or past that deadline.
 */
#include "ads/facade/RewardedAdsManager.h"

#include "ads/waterfall/AdWaterfall.h"
#include "core/states/CanvasManager.h"
#include "core/states/WaitingCover.h"
#include "engine/device/Application.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/stats/StatsManager.h"
#include "tests/ads/support/DeviceReachability.h"
#include "tests/ads/waterfall/support/RecordingStep.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/support/TestRuntime.h"
#include "tests/ui/popups/PopupsScene.h"
#include "ui/popups/DefaultUniversalPopup.h"
#include "ui/popups/UniversalPopupState.h"
#include "ui/popups/UniversalPopupTemplates.h"

#include <gtest/gtest.h>

using namespace Common::Managers;
using Common::Waterfall::AdWaterfall;
using Common::Waterfall::AdWaterfallType;
using Strings = std::vector<std::string>;

namespace {

// A rewarded ad asked for by a reward flow, on a screen with the universal popup, the canvas
// service's waiting cover and a waterfall of one scripted rewarded step "R".
class RewardedAdsManagerTest : public ::testing::Test {
protected:
    // The reachability is a constructor argument because the test runtime is built from it in the
    // initializer list; a test body would be too late to choose it.
    explicit RewardedAdsManagerTest(Engine::NetworkReachability reachability =
                                        Engine::NetworkReachability::ReachableViaLocalAreaNetwork)
        : test(AdsTesting::DeviceWith(reachability)) {
        // Both prefabs must be registered before LoadPopups, since its callback already loads the
        // popup prefab by path.
        Engine::Resources::RegisterPrefab(::States::UniversalPopupState::viewTemplate,
                                          ::States::BuildUniversalPopupStateView);
        Engine::Resources::RegisterPrefab(::States::GenericPopupTemplatePath, ::States::BuildGenericPopupView);
        machine = PopupsTesting::LoadPopups([&](Engine::GameObject* managers, Engine::GameObject* states) {
            stats = CoreTesting::AddManager<StatsManager>(managers);
            rewarded = CoreTesting::AddManager<RewardedAdsManager>(managers);
            auto* popup = CoreTesting::AddManager<::States::UniversalPopupState>(states);
            popup->availablePopups = {Engine::Resources::Load<Engine::Prefab>(::States::GenericPopupTemplatePath)};
        });
        auto* canvases = Manager::Get<CanvasManager>();
        // The cover hangs under the canvas of the loaded CanvasManager, so it can be built only
        // after LoadPopups has returned.
        canvases->background = WaitingCover::Build(canvases->canvas()->gameObject());
        cover = canvases->background.Get()->GetComponent<WaitingCover>();
        AdWaterfall::get().RegisterSteps(AdWaterfallType::REWARDED,
                                         WaterfallTesting::List(script, AdWaterfallType::REWARDED, {"R"}));
        test.Frame();
    }
    void Ask(bool withFailure = true) {
        // The two texts for the paid callback differ so that a call with false would show up in
        // calls as an entry of its own, not pass for a payment.
        rewarded->ShowRewardedAd(
            AdReason::KOVEL_CHESTSPEEDUP, [this](bool value) { calls.push_back(value ? "paid" : "paid false"); },
            withFailure ? std::function<void()>([this] { calls.push_back("failed"); }) : nullptr, "Rewarded");
    }
    // The frames of `seconds` of real time, one by one, until one more frame would pass it.
    void RunTo(double seconds) {
        // Stops on the last frame that does not pass the given time, so one more Frame() is the
        // first one beyond it. The comparison relies on frames of 1/60 second.
        while (Engine::Time::realtimeSinceStartupAsDouble() + 1.0 / 60.0 <= seconds) {
            test.Frame();
        }
    }
    Strings Records() const {
        Strings kinds;
        for (const auto& stat : stats->queued()) {
            kinds.push_back(stat->serversideId);
        }
        return kinds;
    }
    bool Covered() const { return cover->covering(); }

    Testing::TestRuntime test;
    Testing::LogCapture log;
    WaterfallTesting::Script script;
    Common::Managers::StateMachineManager* machine = nullptr;
    StatsManager* stats = nullptr;
    RewardedAdsManager* rewarded = nullptr;
    WaitingCover* cover = nullptr;
    Strings calls;
};

TEST_F(RewardedAdsManagerTest, AnAdReportedWatchedInTimePaysOnceAndUncoversAtTheEndOfThatFrame) {
    Ask();
    EXPECT_EQ(script.calls, Strings{"R rewarded Rewarded"});
    EXPECT_TRUE(Covered()) << "the waiting cover blocks the screen";
    // Two seconds is well inside the five second deadline, so the completion is what pays here.
    test.Run(2);
    script.completions.at("R")(true);
    EXPECT_EQ(calls, Strings{"paid"});
    EXPECT_EQ(Records(), (Strings{"shownAdWithReason", "rewardedAdShown"}));
    // The text tells which route paid, the callback or the timeout. It is logged at Error level
    // even though the ad went well, so the level is part of the check.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Watched From Callback"));
    // The cover comes off at the end of a frame, not inside the completion, so a frame has to pass
    // before it is checked.
    test.Frame();
    EXPECT_FALSE(Covered());
    // 2 + 6 seconds goes past the deadline; a request still open would be paid a second time here.
    test.Run(6);
    EXPECT_EQ(calls, Strings{"paid"}) << "the deadline finds no open request";
    script.completions.at("R")(true);
    EXPECT_EQ(calls, Strings{"paid"}) << "a late completion is ignored";
}

TEST_F(RewardedAdsManagerTest, AnAdReportedNotCompletedEndsTheWaitWithoutPayingOrFailing) {
    Ask();
    script.completions.at("R")(false);
    // Seven seconds passes the deadline too, which shows that the false completion closed the
    // request: an open one would have been paid on this online device.
    test.Run(7);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(Covered());
}

TEST_F(RewardedAdsManagerTest, WithoutAnswerAnOnlineDevicePaysOneFrameAfterTheDeadline) {
    // Read before Ask, so that the deadline can be reckoned from the moment of the request.
    const double started = Engine::Time::realtimeSinceStartupAsDouble();
    Ask();
    RunTo(started + 5.0);
    test.Frame();
    EXPECT_TRUE(calls.empty()) << "the first frame past the deadline is a frame of grace";
    EXPECT_TRUE(rewarded->waitingForAdCallback());
    // The second frame past the deadline ends the grace, and the device being online decides for
    // payment.
    test.Frame();
    EXPECT_EQ(calls, Strings{"paid"});
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Watched From Timeout"));
}

TEST_F(RewardedAdsManagerTest, WhenEveryStepFailsTheFailureRunsAtOnceAndTheDeadlineStillDecides) {
    script.failing = {"R"};
    Ask();
    EXPECT_EQ(calls, Strings{"failed"});
    // The failure callback does not close the request. 5.2 seconds is the deadline plus about 12
    // frames, enough for the frame of grace, so the same request is paid as well.
    test.Run(5.2);
    EXPECT_EQ(calls, (Strings{"failed", "paid"}));
}

TEST_F(RewardedAdsManagerTest, ASecondRequestTakesOverTheFirstOnesCallbacks) {
    Ask();
    // Asked while the first request is still open. The completion then reaches only the new
    // callback, and "paid" from the first one never appears.
    rewarded->ShowRewardedAd(AdReason::KOVEL_CHESTREROLL, [this](bool) { calls.push_back("second paid"); }, nullptr,
                             "Rewarded");
    script.completions.at("R")(true);
    EXPECT_EQ(calls, Strings{"second paid"});
}

class RewardedAdsOfflineTest : public RewardedAdsManagerTest {
protected:
    // Hands the base an unreachable network, so the same deadline ends in failure instead of
    // payment.
    RewardedAdsOfflineTest() : RewardedAdsManagerTest(Engine::NetworkReachability::NotReachable) {}
};

TEST_F(RewardedAdsOfflineTest, WithoutAnswerAnOfflineDeviceFailsAndShowsTheConnectionErrorInPlaceOfAnOpenPopup) {
    machine->PushState<::States::UniversalPopupState>(std::make_shared<::States::UniversalPopupStateStartParameter>());
    // The pushed state becomes the current one during a frame; the assertion below makes sure a
    // popup is really open before the ad is asked for.
    test.Frame();
    ASSERT_TRUE(machine->IsCurrentStateA<::States::UniversalPopupState>());
    Ask();
    test.Run(5.2);
    EXPECT_EQ(calls, Strings{"failed"});
    test.Frame();
    auto* popup = machine->GetStateInstance<::States::UniversalPopupState>()->GetPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetObject("TitleText")->GetComponent<Engine::Text>()->text,
              "Please turn on the Internet connection or move to an area with good reception");
    // Without a return button the confirm button is the way out that the test uses.
    EXPECT_FALSE(popup->returnButton.Get()->gameObject()->activeSelf());
    // One confirmation leads back to Home. Had the error been stacked on the first popup, closing
    // it would have uncovered that popup instead.
    popup->GetActionButton("ConfirmButton")->onClick.Invoke();
    test.Frame();
    EXPECT_TRUE(machine->IsCurrentStateA<PopupsTesting::Home>()) << "the error replaced the open popup";
}

} // namespace
