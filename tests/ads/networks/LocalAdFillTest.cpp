/*
 * Runs the ad managers on local ads in a simulated runtime and checks when an ad becomes ready,
 * which panel it shows and what closing that panel leads to. The fixture turns the local fill on,
 * loads the managers, gives consent and runs half a second, so the waits in its tests count from
 * that point. Panels are closed through a simulated touch at the close button, not by a direct
 * call. The last test leaves the switch alone and expects no ad at all.
 */
#include "ads/networks/LocalAdFill.h"

#include "ads/networks/IronSourceManager.h"
#include "ads/networks/TapjoyManager.h"
#include "ads/networks/TestAdPanel.h"
#include "core/connection/ConnectionInfoManager.h"
#include "core/states/CanvasManager.h"
#include "engine/input/InputSystem.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/services/support/ServicesRuntime.h"

#include <gtest/gtest.h>

using namespace Common::Managers;
using Kind = TestAdPanel::Kind;

namespace {

class LocalAdFillTest : public ::testing::Test {
protected:
    void SetUp() override {
        LocalAdFill::SetSwitch(true);
        CoreTesting::LoadManagers([&](Engine::GameObject* root) {
            CoreTesting::AddManager<ConnectionInfoManager>(root)->gameName = "crystals";
            canvases = CoreTesting::AddManager<CanvasManager>(root);
            ironSource = CoreTesting::AddManager<IronSourceManager>(root);
            offerwall = CoreTesting::AddManager<TapjoyManager>(root);
        });
        canvases->canvas();
        ironSource->OnConsentSpecified(true);
        offerwall->OnConsentSpecified(true);
        // An interstitial is still loading after this half second and ready 0.7 s later, at 1.2 s,
        // while a rewarded video is ready already.
        runtime.test.Run(0.5);
    }
    // Taps the middle of the shown panel's close button as a player would.
    void TapClose(Kind kind) {
        Engine::Button* close = TestAdPanel::CloseButtonOf(kind);
        // A fatal assertion leaves only this helper, so the calling test still goes on to its own
        // checks.
        ASSERT_NE(close, nullptr) << TestAdPanel::NameOf(kind) << " is not shown";
        const Engine::Vector2 at = Engine::GetRectTransform(close->gameObject())->WorldBounds().center();
        Engine::InputSystem& input = Engine::InputSystem::Get();
        const int finger = input.BeginTouch(at);
        runtime.test.Frame();
        // Press and release fall in different frames at the same point, so the button sees a
        // complete tap.
        input.EndTouch(finger, at);
        runtime.test.Frames(2);
    }
    // A panel counts as shown exactly when it has a close button to offer.
    bool Shown(Kind kind) { return TestAdPanel::CloseButtonOf(kind) != nullptr; }

    // Declared before the runtime, which is built on its path; members are destroyed in reverse,
    // so the folder outlives the runtime.
    Testing::TempFolder data;
    ServicesTesting::ServicesRuntime runtime{data.path()};
    Testing::LogCapture log;
    CanvasManager* canvases = nullptr;
    IronSourceManager* ironSource = nullptr;
    TapjoyManager* offerwall = nullptr;
};

TEST_F(LocalAdFillTest, AnInterstitialLoadsInASecondAndShowsAPanelUntilItsCloseButtonIsTapped) {
    EXPECT_FALSE(ironSource->isInterstitialReady());
    runtime.test.Run(0.7);
    ASSERT_TRUE(ironSource->isInterstitialReady());
    ironSource->ShowInterstitial();
    // Showing uses up the loaded ad. The next one is ready only after the panel has been closed
    // and 1.1 s have run.
    EXPECT_FALSE(ironSource->isInterstitialReady());
    runtime.test.Frames(2);
    EXPECT_TRUE(Shown(Kind::Interstitial));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "IronSource: InterstitialAdSucceded"));
    TapClose(Kind::Interstitial);
    EXPECT_FALSE(Shown(Kind::Interstitial));
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Info, "IronSource: InterstitialAdClosed and asked to load next ad"));
    runtime.test.Run(1.1);
    EXPECT_TRUE(ironSource->isInterstitialReady()) << "the next one is loaded";
}

TEST_F(LocalAdFillTest, ClosingTheRewardedVideoPaysItsReward) {
    ASSERT_TRUE(ironSource->isRewardedReady());
    std::vector<bool> completions;
    ironSource->ShowRewarded([&](bool completed) { completions.push_back(completed); });
    runtime.test.Frames(3);
    EXPECT_TRUE(completions.empty()) << "not before the player closes it";
    TapClose(Kind::RewardedVideo);
    EXPECT_EQ(completions, std::vector<bool>{true});
}

TEST_F(LocalAdFillTest, TheBannerIsAStripAtTheTopAsTallAsTheEstimateWhileItIsWanted) {
    ironSource->ShowBanner();
    runtime.test.Run(1.1);
    ASSERT_TRUE(Shown(Kind::Banner));
    // The close button sits directly on the strip, so its parent gives the banner's bounds.
    const Engine::GameObject* strip = TestAdPanel::CloseButtonOf(Kind::Banner)->gameObject()->parent();
    const Engine::Rect bounds = Engine::GetRectTransform(strip)->WorldBounds();
    EXPECT_FLOAT_EQ(bounds.yMax(), 1024) << "at the top of the screen";
    // 96 dpi on a 1280 x 1024 screen: a tablet's 91.5 at 160 dpi.
    EXPECT_NEAR(bounds.height, 96.0f / 160.0f * 91.5f, 0.01f);
    ironSource->HideBanner();
    runtime.test.Frames(2);
    EXPECT_FALSE(Shown(Kind::Banner));
}

TEST_F(LocalAdFillTest, AnOfferwallPlacementIsReadyASecondAfterItsRequestAndShowsAnOffer) {
    offerwall->DefinePlacement("Rewarded");
    // The placement has just been defined and its content is still loading, so the show is
    // refused.
    EXPECT_FALSE(offerwall->ShowPlacement("Rewarded"));
    runtime.test.Run(1.1);
    EXPECT_TRUE(offerwall->ShowPlacement("Rewarded"));
    runtime.test.Frame();
    EXPECT_TRUE(Shown(Kind::Offer));
    TapClose(Kind::Offer);
    EXPECT_FALSE(Shown(Kind::Offer));
}

TEST(LocalAdNoFillTest, WithoutTheSwitchOrTheSettingNothingFills) {
    Testing::TempFolder data;
    ServicesTesting::ServicesRuntime runtime{data.path()};
    IronSourceManager* ironSource = nullptr;
    CoreTesting::LoadManagers(
        [&](Engine::GameObject* root) { ironSource = CoreTesting::AddManager<IronSourceManager>(root); });
    // The fixture above sets the switch through a static call, so this makes sure that it is off
    // before the test draws any conclusion.
    EXPECT_FALSE(LocalAdFill::Enabled());
    ironSource->OnConsentSpecified(true);
    // Five seconds is far beyond the roughly one second that a local ad needs when the fill is on.
    runtime.test.Run(5);
    EXPECT_FALSE(ironSource->isInterstitialReady());
    EXPECT_FALSE(ironSource->isRewardedReady());
}

} // namespace
