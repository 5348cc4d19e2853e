/*
 * Drives the shared AdWaterfall object through interstitial, rewarded and banner requests, using
 * steps that record their calls in a script and fail when told to. Two hooks turn the waterfall's
 * statistics into strings, so a test compares calls, reports and the watched count after each
 * action. Time moves only through test.Frame, and a request is settled once five seconds have
 * passed since its last step started. Durations such as 4.9 and then 0.2 therefore stop just
 * before and just after that limit.
 */
#include "ads/waterfall/AdWaterfall.h"

#include "engine/object/GameObject.h"
#include "engine/object/Type.h"
#include "tests/ads/waterfall/support/RecordingStep.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

using namespace Common::Waterfall;
using WaterfallTesting::List;

namespace {

using Strings = std::vector<std::string>;

// Member order matters here. The steps keep a reference to script, so it is declared before the
// runtime and destroyed after it, and the runtime must exist before the constructor asks for the
// AdWaterfall object.
class AdWaterfallTest : public ::testing::Test {
protected:
    AdWaterfallTest() : waterfall(AdWaterfall::get()) {
        waterfall.statWaterfallStepTried = [this](const std::string& id, int number,
                                                  const std::string& type) {
            reports.push_back("tried " + id + " " + std::to_string(number) + " " + type);
        };
        waterfall.statAdShownSuccessBasedOnTime = [this](const std::string& id) {
            reports.push_back("success " + id);
        };
    }
    void Register(AdWaterfallType type, const Strings& names, float weight = 1.0f) {
        waterfall.RegisterSteps(type, List(script, type, names, weight));
    }
    // Both Take methods empty what they return, so a later check sees only what happened since the
    // previous one.
    Strings TakeReports() { return std::exchange(reports, {}); }
    Strings TakeCalls() { return std::exchange(script.calls, {}); }

    WaterfallTesting::Script script;
    Testing::TestRuntime test;
    Testing::LogCapture log;
    AdWaterfall& waterfall;
    Strings reports;
};

TEST_F(AdWaterfallTest, IsOneObjectForTheRunNamedAfterItsType) {
    EXPECT_EQ(&AdWaterfall::get(), &waterfall);
    EXPECT_EQ(waterfall.gameObject()->GetName(), "Common.Waterfall.AdWaterfall");
    EXPECT_EQ(Engine::FindObjectsOfType<AdWaterfall>().size(), 1u);
}

TEST_F(AdWaterfallTest, AListIsDrawnByWeightInRegistrationOrder) {
    struct Case {
        std::vector<float> weights;
        float draw;
        size_t expected;
    };
    // Weights 1, 0, 3 add up to 4. A draw of 0.3 lands at 1.2, past the first list's share of 1,
    // and the zero weight leaves no share for the second, so index 2 wins; 0.2 lands at 0.8 and
    // picks index 0. A draw of exactly 1.0 must still give a list, as must weights that are all
    // zero.
    for (const Case& c : {Case{{1, 0, 3}, 0.3f, 2}, Case{{1, 0, 3}, 0.2f, 0}, Case{{1, 0, 3}, 1.0f, 2},
                          Case{{0, 0}, 0.7f, 0}, Case{{2}, 0.0f, 0}}) {
        SCOPED_TRACE(c.draw);
        AdWaterfallStepsListForType lists;
        for (float weight : c.weights) {
            lists.Register(List(script, AdWaterfallType::INTERSTITIAL, {}, weight));
        }
        // Compares addresses: the pick has to point at the registered list itself, not at a copy.
        EXPECT_EQ(lists.PickStepList(c.draw), &lists.lists()[c.expected]);
    }
    EXPECT_EQ(AdWaterfallStepsListForType().PickStepList(0.5f), nullptr);
}

TEST_F(AdWaterfallTest, FailedStepsFallThroughAndTheLastStartedCountsAsShownFiveSecondsLater) {
    Register(AdWaterfallType::INTERSTITIAL, {"A", "B", "C"});
    script.failing = {"A", "B"};
    // A and B report failure from inside their own show call, so the chain has reached C by the
    // time this returns.
    waterfall.ShowInterstitialAd("menu");
    EXPECT_EQ(TakeCalls(), (Strings{"A interstitial menu", "B interstitial menu", "C interstitial menu"}));
    EXPECT_EQ(TakeReports(),
              (Strings{"tried A 0 interstitial", "tried B 1 interstitial", "tried C 2 interstitial"}));
    ASSERT_EQ(waterfall.runningProcesses().size(), 1u);
    EXPECT_EQ(waterfall.runningProcesses()[0]->lastStepID(), "C");

    test.Frame(4.9);
    EXPECT_TRUE(TakeReports().empty());
    EXPECT_EQ(AdWaterfall::adsWatched(), 0);
    test.Frame(0.2);
    EXPECT_EQ(TakeReports(), Strings{"success C"});
    EXPECT_EQ(AdWaterfall::adsWatched(), 1);
    EXPECT_TRUE(waterfall.runningProcesses().empty());
}

TEST_F(AdWaterfallTest, OnlyTheStepStartedLastMovesTheRequestOnEvenAfterItWasSettled) {
    Register(AdWaterfallType::INTERSTITIAL, {"A", "B", "C"});
    waterfall.ShowInterstitialAd("menu");
    test.Frame(1);
    // Copied first because Script::Fail moves the callback out of the map and erases it.
    OnShowAdFailed lateFailureOfA = script.pendingFailures.at("A");
    script.Fail("A");
    EXPECT_EQ(TakeCalls(), (Strings{"A interstitial menu", "B interstitial menu"}));
    // A second failure from A must be ignored, since B is now the step started last. Otherwise B
    // would be skipped while its ad is still running.
    lateFailureOfA();
    EXPECT_TRUE(script.pendingFailures.contains("B"));
    EXPECT_FALSE(script.pendingFailures.contains("C"));

    // B started at 1 s: still running at 5.9 s, settled after 6 s.
    test.Frame(4.9);
    EXPECT_EQ(waterfall.runningProcesses().size(), 1u);
    test.Frame(0.2);
    EXPECT_TRUE(waterfall.runningProcesses().empty());
    TakeReports();
    // B was settled at about 6 s and fails afterwards. The request has left the running list, yet
    // the callback still moves it on to C.
    script.Fail("B");
    EXPECT_EQ(TakeCalls(), Strings{"C interstitial menu"});
    EXPECT_EQ(TakeReports(), Strings{"tried C 2 interstitial"});
    // C runs for longer than five seconds without adding a success, so one request counts as at
    // most one watched ad here even when a later step is started.
    test.Frame(6);
    EXPECT_TRUE(TakeReports().empty());
    EXPECT_EQ(AdWaterfall::adsWatched(), 1);
}

TEST_F(AdWaterfallTest, ARewardedRequestWhoseStepsAllFailRunsItsFailureActionOnceAndCountsNothing) {
    Register(AdWaterfallType::REWARDED, {"A", "B"});
    script.failing = {"A", "B"};
    int failures = 0;
    waterfall.ShowRewardedAd("Rewarded", nullptr, [&] { ++failures; });
    EXPECT_EQ(failures, 1);
    // Running out of steps is reported as a try of its own, with the id "failed" and the index
    // after the last real step: two steps take 0 and 1, so it gets 2.
    EXPECT_EQ(TakeReports(),
              (Strings{"tried A 0 rewarded", "tried B 1 rewarded", "tried failed 2 rewarded"}));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "False:   2"));
    // The failed request stays in the running list until its five seconds are over, then leaves
    // without a success report.
    EXPECT_EQ(waterfall.runningProcesses()[0]->lastStepID(), "failed");
    test.Frame(5.1);
    EXPECT_TRUE(waterfall.runningProcesses().empty());
    EXPECT_TRUE(TakeReports().empty());
    EXPECT_EQ(AdWaterfall::adsWatched(), 0);
}

TEST_F(AdWaterfallTest, RewardedWithInterstitialTriesTheDrawnInterstitialStepsAsInterstitials) {
    Register(AdWaterfallType::REWARDED, {"A"});
    Register(AdWaterfallType::INTERSTITIAL, {"B", "C"});
    waterfall.rewardedWithInterstitial = true;
    script.failing = {"A", "B"};
    std::vector<bool> completions;
    waterfall.ShowRewardedAd(
        "Rewarded", [&](bool watched) { completions.push_back(watched); }, nullptr);
    // B and C are called as interstitials but with the rewarded request's tag. The reports below
    // keep the type of the request, and their numbers continue across the two lists.
    EXPECT_EQ(TakeCalls(),
              (Strings{"A rewarded Rewarded", "B interstitial Rewarded", "C interstitial Rewarded"}));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "True:   3"));
    EXPECT_EQ(TakeReports(), (Strings{"tried A 0 rewarded", "tried B 1 rewarded", "tried C 2 rewarded"}));
    // RecordingStep stores the completion callback before it fails, so A's can still be called and
    // must reach the caller.
    script.completions.at("A")(true);
    EXPECT_EQ(completions, std::vector<bool>{true});
}

TEST_F(AdWaterfallTest, ABannerThatDoesNotFailCountsAsShownButNotAsAWatchedAd) {
    Register(AdWaterfallType::BANNER, {"A", "B"});
    waterfall.ShowBanner("banner");
    test.Frame(5.1);
    EXPECT_EQ(TakeReports().back(), "success A");
    EXPECT_EQ(AdWaterfall::adsWatched(), 0);

    Register(AdWaterfallType::BANNER, {"B", "C"});
    TakeCalls();
    waterfall.HideBanner();
    // B is in both lists as two separate objects, yet one hide is expected, so steps with the same
    // id have to be treated as one.
    EXPECT_EQ(TakeCalls(), (Strings{"A hide", "B hide", "C hide"}));
}

TEST_F(AdWaterfallTest, AKindWithoutListsWarnsAndShowsNothing) {
    int failures = 0;
    waterfall.ShowInterstitialAd("menu");
    waterfall.ShowRewardedAd("Rewarded", nullptr, [&] { ++failures; });
    waterfall.ShowBanner("banner");
    for (const char* kind : {"INTERSTITIAL", "REWARDED", "BANNER"}) {
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning,
                                 std::string("No steps lists defined in AdWaterfall for: ") + kind +
                                     "! Cannot evaluate waterfall."))
            << kind;
    }
    // Without any list the request ends at the warning; the failure action is not run, unlike when
    // the steps of a list all fail.
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(waterfall.runningProcesses().empty());
}

TEST_F(AdWaterfallTest, ListsQueuedPerWatchedAdsTakeOverOneAtATimeOnceTheirThresholdIsReached) {
    Register(AdWaterfallType::INTERSTITIAL, {"Base"});
    AdWaterfall::AddWaterfallStepsPerAdsWatched(AdWaterfallType::INTERSTITIAL, 1,
                                                List(script, AdWaterfallType::INTERSTITIAL, {"After1"}));
    AdWaterfall::AddWaterfallStepsPerAdsWatched(AdWaterfallType::INTERSTITIAL, 3,
                                                List(script, AdWaterfallType::INTERSTITIAL, {"After3"}));
    auto shownIds = [&] {
        Strings ids;
        for (int watched = 0; watched < 4; ++watched) {
            waterfall.ShowInterstitialAd("menu");
            ids.push_back(waterfall.runningProcesses().back()->lastStepID());
            // Lets the request settle and be counted before the next one. The four requests thus
            // start with 0, 1, 2 and 3 ads watched, which gives Base, After1, After1 and After3
            // for the thresholds 1 and 3.
            test.Frame(5.1);
        }
        return ids;
    };
    EXPECT_EQ(shownIds(), (Strings{"Base", "After1", "After1", "After3"}));
    // A queued list replaces the current one instead of joining it; with several lists left, the
    // weighted draw could return to Base.
    ASSERT_EQ(waterfall.GetStepLists(AdWaterfallType::INTERSTITIAL).size(), 1u);
    EXPECT_EQ(AdWaterfall::adsWatched(), 4);
}

TEST_F(AdWaterfallTest, VerboseLogsEveryStepStarted) {
    Register(AdWaterfallType::INTERSTITIAL, {"A"});
    waterfall.SetVerbose(true);
    waterfall.ShowInterstitialAd("menu");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info,
                             "Processing next waterfall step for type INTERSTITIAL, index: 0 priority: 0 "
                             "description: WaterfallTesting.RecordingStep"));
}

} // namespace
