/*
 * Sends requests through the static ad entry points into a waterfall with scripted steps, then
 * checks what reached a step, what was queued for analytics and what was logged. Start builds the
 * managers and registers one step each for interstitial, banner and rewarded ads; Allow then opens
 * a context in the settings. Interstitial and banner requests must pass the ad requirements before
 * a step is called, while a rewarded one goes straight to its step. The steps note their calls in
 * the shared script, and a test plays the outcome of a rewarded ad through the completion kept
 * there.
 */
#include "ads/facade/AdsHandler.h"

#include "ads/gating/AllInOneAdRequirementsModule.h"
#include "ads/unlock/AdUnlockHandler.h"
#include "ads/waterfall/AdWaterfall.h"
#include "core/connection/ConnectionInfoManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "tests/ads/support/AdsModelManager.h"
#include "tests/ads/waterfall/support/RecordingStep.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/services/support/ServicesRuntime.h"

#include <gtest/gtest.h>

using namespace Common::Managers;
using Common::Waterfall::AdWaterfall;
using Common::Waterfall::AdWaterfallType;

namespace {

using Strings = std::vector<std::string>;

class AdsHandlerTest : public ::testing::Test {
protected:
    // Has to run before anything else in a test, because stats and model are null until then. With
    // withModel false the model stays null, so Allow, which dereferences it, can't be used.
    void Start(bool withModel = true) {
        CoreTesting::LoadManagers([&](Engine::GameObject* root) {
            CoreTesting::AddManager<ConnectionInfoManager>(root);
            stats = CoreTesting::AddManager<StatsManager>(root);
            if (withModel) {
                model = CoreTesting::AddManager<AdsTesting::AdsModelManager>(root);
            }
        });
        // An entry refuses while the session number is at or below its minimum; session 1 is
        // enough for the entries here, which leave that minimum at its default.
        Engine::PlayerPrefs::SetInt("playerSessionNo", 1);
        AdWaterfall::get().RegisterSteps(
            AdWaterfallType::INTERSTITIAL,
            WaterfallTesting::List(script, AdWaterfallType::INTERSTITIAL, {"I"}));
        AdWaterfall::get().RegisterSteps(AdWaterfallType::BANNER,
                                         WaterfallTesting::List(script, AdWaterfallType::BANNER, {"B"}));
        AdWaterfall::get().RegisterSteps(AdWaterfallType::REWARDED,
                                         WaterfallTesting::List(script, AdWaterfallType::REWARDED, {"R"}));
    }
    // The analytics records queued so far: their kinds, with the reason where there is one.
    Strings Records() const {
        Strings records;
        for (const auto& stat : stats->queued()) {
            const std::string json = stat->ToJSON();
            // The reason is cut from the JSON text: from kovel_ up to the next quote. A record
            // with the reason kovel_lose becomes "shownAdWithReason kovel_lose", and one without a
            // reason is just its kind.
            const size_t reason = json.find("kovel_");
            records.push_back(stat->serversideId +
                              (reason == std::string::npos
                                   ? ""
                                   : " " + json.substr(reason, json.find('"', reason) - reason)));
        }
        return records;
    }
    // Allows ads in the context at every request.
    void Allow(int index, const std::string& contextName) {
        // The module takes in its entries when OnModelDownloaded runs, so that call has to follow
        // the writes. Two contexts need two indexes, or the second would overwrite the first.
        Common::Model::Settings& settings = model->safeModel()->settings();
        settings.SetBool("adreq." + std::to_string(index) + ".enabled", true);
        settings.SetString("adreq." + std::to_string(index) + ".contextname", contextName);
        model->allInOneAdRequirements->OnModelDownloaded();
    }

    WaterfallTesting::Script script;
    Testing::TempFolder data;
    // Built from data.path(), so data must stay declared above it; the folder then also outlives
    // the runtime.
    ServicesTesting::ServicesRuntime runtime{data.path()};
    Testing::LogCapture log;
    AdsTesting::AdsModelManager* model = nullptr;
    StatsManager* stats = nullptr;
};

TEST_F(AdsHandlerTest, AllowedRequestsGoToTheWaterfallWithTheirContext) {
    Start();
    Allow(0, "menu");
    Allow(1, "banner");
    EXPECT_TRUE(AdsHandler::TryToShowVideo("menu", StatsManager::AdReason::KOVEL_LOSE, false).adWasShown);
    EXPECT_TRUE(AdsHandler::TryToShowBanner(true).adWasShown);
    AdsHandler::HideBanner();
    // A banner request names no context, yet its step receives "banner": the handler supplies it,
    // which is why entry 1 was allowed under that name. The extra parentheses keep the commas
    // inside the braces from splitting the macro's arguments.
    EXPECT_EQ(script.calls, (Strings{"I interstitial menu", "B banner banner", "B hide"}));
    EXPECT_EQ(Records(), (Strings{"shownAd", "shownAdWithReason kovel_lose"})) << "a banner is not recorded";
}

TEST_F(AdsHandlerTest, ARewardedAdTellsItsCallerFirstAndIsRecordedWhateverItsOutcome) {
    Start();
    Strings order;
    AdsHandler::TryToShowRewardedVideo(
        [&](bool completed) { order.push_back(completed ? "paid" : "not paid"); },
        StatsManager::AdReason::KOVEL_CHESTSPEEDUP, nullptr, "Rewarded");
    EXPECT_EQ(script.calls, Strings{"R rewarded Rewarded"}) << "no requirement is asked";
    // The ad ends without being completed, and the three records below are still queued.
    script.completions.at("R")(false);
    EXPECT_EQ(order, Strings{"not paid"});
    EXPECT_EQ(Records(), (Strings{"shownAd", "shownAdWithReason kovel_chestspeedup", "rewardedAdShown"}));

    // The older form without a reason: only a completed ad is recorded, before its callback.
    stats->DequeueToJSON();
    // The queue was emptied just before, so Records inside the callback sees only what this
    // request added. This request fails, so the callback gets false and the queue must be empty.
    AdsHandler::TryToShowRewardedVideo([&](bool completed) {
        order.push_back(completed ? "paid" : "not paid");
        EXPECT_EQ(Records(), completed ? Strings{"shownAd"} : Strings{});
    });
    script.Fail("R");
    EXPECT_EQ(order, (Strings{"not paid", "not paid"})) << "every step failed";
    AdsHandler::TryToShowRewardedVideo(
        [&](bool completed) { order.push_back(completed ? "paid" : "not paid"); });
    script.completions.at("R")(true);
    EXPECT_EQ(order.back(), "paid");
}

TEST_F(AdsHandlerTest, RefusalsShowNothingAndAreLoggedOnlyWhenAsked) {
    Start();
    for (bool verbose : {false, true}) {
        SCOPED_TRACE(verbose);
        // A new capture in each round keeps the lines of the quiet round out of the verbose one,
        // so the exact comparison below also proves that the quiet round logs nothing at Info
        // level.
        Testing::LogCapture caseLog;
        EXPECT_FALSE(
            AdsHandler::TryToShowVideo("menu", StatsManager::AdReason::KOVEL_CURRENCY, verbose).adWasShown);
        EXPECT_FALSE(AdsHandler::TryToShowBanner(verbose).adWasShown);
        const Strings refusals = {
            "Show Video Fail. Reason: No config named menu found in settings OR it's not enabled.",
            "Show Banner Fail. Reason: No config named banner found in settings OR it's not enabled."};
        EXPECT_EQ(caseLog.Texts(Engine::LogLevel::Info), verbose ? refusals : Strings{});
    }
    EXPECT_TRUE(script.calls.empty());
    EXPECT_TRUE(Records().empty());
}

TEST_F(AdsHandlerTest, AnAdsFreePlayerGetsNoInterstitialAndNoBanner) {
    Start();
    Allow(0, "menu");
    Allow(1, "banner");
    // Both contexts were allowed first, so the ads-free state is the only thing left that can
    // refuse them.
    AdUnlockHandler::get()->SetNoAds(true);
    EXPECT_FALSE(AdsHandler::TryToShowVideo("menu", StatsManager::AdReason::KOVEL_LOSE, true).adWasShown);
    EXPECT_FALSE(AdsHandler::TryToShowBanner(true).adWasShown);
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Info, "Show Video Fail. Reason: The game/instance is ads-free."));
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Info, "Show Banner Fail. Reason: The game/instance is ads-free."));
    EXPECT_TRUE(script.calls.empty());
}

TEST_F(AdsHandlerTest, WithoutTheSettingsModelEveryRequestIsRefused) {
    // No model manager is added, so the request is refused with a reason of its own instead of
    // failing on a missing object.
    Start(false);
    EXPECT_FALSE(AdsHandler::TryToShowVideo("menu", StatsManager::AdReason::KOVEL_LOSE, true).adWasShown);
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Info,
                     "Show Video Fail. Reason: No ad requirements found: the settings model is not set up."));
    EXPECT_TRUE(script.calls.empty());
}

} // namespace
