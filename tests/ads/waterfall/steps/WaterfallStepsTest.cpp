/*
 * Tests the concrete waterfall steps, the definitions and identifiers that create them, and the
 * registry that orders them. For the step tests, real IronSource and Tapjoy managers are loaded
 * into a scene and given scripted services. A call on a step travels through its manager to the
 * service, which records it, while readiness set on the service decides whether the step shows an
 * ad or calls its failure callback.
 */
#include "ads/networks/IronSourceManager.h"
#include "ads/networks/LocalAdMediationService.h"
#include "ads/networks/LocalOfferwallService.h"
#include "ads/networks/TapjoyManager.h"
#include "ads/waterfall/AdWaterfallOrdersModule.h"
#include "ads/waterfall/steps/AdWaterfallSteps.h"
#include "ads/waterfall/steps/IronSourceAdWaterfallStep.h"
#include "ads/waterfall/steps/TapjoyAdWaterfallStep.h"
#include "ads/waterfall/steps/WaterfallStepIdentifier.h"
#include "core/connection/ConnectionInfoManager.h"
#include "tests/ads/support/AdsModelManager.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/services/support/ServicesRuntime.h"

#include <gtest/gtest.h>
#include <set>

using namespace Common::Waterfall;
using namespace Common::Managers;

namespace {

using Strings = std::vector<std::string>;

// An ad mediation service whose readiness the test sets and whose shows it records.
class ScriptedMediation : public LocalAdMediationService {
public:
    bool interstitialReady = false;
    bool rewardedReady = false;
    Strings shows;
    // Kept so that a test can send the service's events, such as a failed show or a reward, back
    // to whoever registered.
    AdMediationListener* listener = nullptr;

    void SetListener(AdMediationListener* newListener) override { listener = newListener; }
    bool IsInterstitialReady() const override { return interstitialReady; }
    void ShowInterstitial() override { shows.push_back("interstitial"); }
    bool IsRewardedVideoAvailable() const override { return rewardedReady; }
    void ShowRewardedVideo() override { shows.push_back("rewarded"); }
    void DisplayBanner() override { shows.push_back("banner"); }
    void HideBanner() override { shows.push_back("hide banner"); }
};

// A connected offerwall service whose ready placements the test names; records what is shown.
class ScriptedOfferwall : public LocalOfferwallService {
public:
    std::set<std::string> ready;
    Strings placements;
    Strings shown;

    // A handle is the index of the name in placements, which is why Name can look it up directly.
    // Entries must not be removed or reordered, or handles already given out would name other
    // placements.
    PlacementHandle CreatePlacement(const std::string& name) override {
        placements.push_back(name);
        return static_cast<PlacementHandle>(placements.size() - 1);
    }
    bool IsContentReady(PlacementHandle placement) const override { return ready.contains(Name(placement)); }
    void ShowContent(PlacementHandle placement) override { shown.push_back(Name(placement)); }
    std::string Name(PlacementHandle placement) const { return placements[static_cast<size_t>(placement)]; }
};

// Brings up the managers and replaces their services before consent is given. The managers take
// ownership of the services, so mediation and offerwall are plain observers that remain valid only
// while those services stay installed. The temporary folder is declared before the runtime because
// the runtime is built from its path.
class WaterfallStepsTest : public ::testing::Test {
protected:
    WaterfallStepsTest() {
        CoreTesting::LoadManagers([&](Engine::GameObject* root) {
            CoreTesting::AddManager<ConnectionInfoManager>(root);
            model = CoreTesting::AddManager<AdsTesting::AdsModelManager>(root);
            ironSource = CoreTesting::AddManager<IronSourceManager>(root);
            tapjoy = CoreTesting::AddManager<TapjoyManager>(root);
        });
        auto scriptedMediation = std::make_unique<ScriptedMediation>();
        mediation = scriptedMediation.get();
        ironSource->SetMediationService(std::move(scriptedMediation));
        ironSource->OnConsentSpecified(true);
        auto scriptedOfferwall = std::make_unique<ScriptedOfferwall>();
        offerwall = scriptedOfferwall.get();
        tapjoy->SetOfferwallService(std::move(scriptedOfferwall));
        tapjoy->OnConsentSpecified(true);
        runtime.test.Frame();
    }
    // Switches the setting on the live model, so steps that exist already can be tested under
    // either naming scheme.
    void SimplifiedTags(bool on) {
        model->safeModel()->settings().SetBool("common.ad.settings.simplified.tapjoy", on);
    }

    Testing::TempFolder data;
    ServicesTesting::ServicesRuntime runtime{data.path()};
    AdsTesting::AdsModelManager* model = nullptr;
    IronSourceManager* ironSource = nullptr;
    TapjoyManager* tapjoy = nullptr;
    ScriptedMediation* mediation = nullptr;
    ScriptedOfferwall* offerwall = nullptr;
    int failures = 0;
    OnShowAdFailed countFailure = [this] { ++failures; };
};

TEST_F(WaterfallStepsTest, TheDefinitionsNameTheirStepsAndMakeANewOneAtEveryCall) {
    struct Expected {
        std::string settingsId;
        std::string serverId;
        // An empty suffix is not the same as nullptr: it still stands for a Tapjoy step, one whose
        // placement name gets nothing appended.
        const char* suffix; // nullptr: the ad mediation step
        bool disablesOfferwall;
    };
    const std::vector<Expected> expected = {
        {"ironsource", "ironsource", nullptr, false},
        {"tapjoy_with_floor", "tapjoy-with-floor", "", false},
        {"tapjoy_floor_1", "tapjoy-with-floor-1", "_floor1", false},
        {"tapjoy_floor_2", "tapjoy-with-floor-2", "_floor2", false},
        {"tapjoy_floor_3", "tapjoy-with-floor-3", "_floor3", false},
        {"tapjoy_without_floor", "tapjoy-without-floor", "_nofloor", true},
    };
    const auto definitions = AdWaterfallOrdersModule::GatherSteps();
    // Stops the test on a different size, because the loop below indexes both lists in parallel.
    // That also makes the order of the definitions part of what is checked.
    ASSERT_EQ(definitions.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].settingsId);
        const AdWaterfallStepDefinition& definition = *definitions[i];
        EXPECT_EQ(definition.GetStepSettingsIdentifier(), expected[i].settingsId);
        EXPECT_EQ(definition.GetServerSideID(), expected[i].serverId);
        const auto step = definition.GetAdWaterfallStep();
        // The first step is still held while the second is made, so their addresses can be equal
        // only if the definition hands out a shared object.
        EXPECT_NE(step, definition.GetAdWaterfallStep());
        if (expected[i].suffix) {
            auto* offerwallStep = dynamic_cast<TapjoyAdWaterfallStep*>(step.get());
            ASSERT_TRUE(offerwallStep);
            EXPECT_EQ(offerwallStep->placementSuffix(), expected[i].suffix);
        } else {
            EXPECT_TRUE(dynamic_cast<IronSourceAdWaterfallStep*>(step.get()));
        }
        EXPECT_EQ(definition.ToAppropriateManagerTypeForDisabling(),
                  expected[i].disablesOfferwall ? &Engine::Type::Of<TapjoyManager>() : nullptr);
    }
}

TEST_F(WaterfallStepsTest, TheMediationStepFailsAtOnceOnlyWhileNothingIsLoaded) {
    IronSourceAdWaterfallStep step;
    Strings completions;
    OnShowRewardedAdCompleted complete = [&](bool watched) {
        completions.push_back(watched ? "true" : "false");
    };
    // Neither ad is ready yet, so each call fails immediately and the service is never asked to
    // show anything.
    step.ShowInterstitialAd("menu", countFailure);
    step.ShowRewardedAd("Rewarded", complete, countFailure);
    EXPECT_EQ(failures, 2);
    EXPECT_TRUE(mediation->shows.empty());

    mediation->interstitialReady = true;
    mediation->rewardedReady = true;
    step.ShowInterstitialAd("menu", countFailure);
    step.ShowRewardedAd("Rewarded", complete, countFailure);
    // A failure reported after the show has started does not reach the step's failure callback:
    // the count stays at the 2 from the earlier calls. The reward event, by contrast, completes
    // the rewarded request with true.
    mediation->listener->OnInterstitialAdShowFailed("no ad");
    mediation->listener->OnRewardedVideoAdRewarded("placement");
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(mediation->shows, (Strings{"interstitial", "rewarded"}));
    EXPECT_EQ(completions, Strings{"true"});

    // Banners have no readiness flag in the service, so the step passes the request on without
    // failing.
    step.ShowBanner("banner", countFailure);
    mediation->listener->OnBannerAdLoaded();
    step.HideBanner();
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(mediation->shows, (Strings{"interstitial", "rewarded", "banner", "hide banner"}));
}

// With simplified names off, the placement is the tag plus the suffix: "lose" and "_nofloor" give
// "lose_nofloor". With them on, the tag is ignored and the base is "Common" for interstitials or
// "Rewarded" for rewarded ads, so "_floor2" gives "Rewarded_floor2".
TEST_F(WaterfallStepsTest, TheOfferwallStepShowsThePlacementOfTheTagOrOfTheSimplifiedNamesWithItsSuffix) {
    struct Case {
        bool simplified;
        bool rewarded;
        std::string suffix;
        std::string shown;
    };
    // The resulting names must differ from case to case. The service is shared by the whole loop
    // and keeps its ready placements, so a repeated name would be ready at the first show, which
    // is expected to fail.
    const std::vector<Case> cases = {
        {false, false, "_nofloor", "lose_nofloor"},
        {true, false, "_floor1", "Common_floor1"},
        {false, true, "", "lose"},
        {true, true, "_floor2", "Rewarded_floor2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        SimplifiedTags(c.simplified);
        TapjoyAdWaterfallStep step(c.suffix);
        std::vector<bool> completions;
        auto show = [&] {
            if (c.rewarded) {
                step.ShowRewardedAd(
                    "lose", [&](bool watched) { completions.push_back(watched); }, countFailure);
            } else {
                step.ShowInterstitialAd("lose", countFailure);
            }
        };
        failures = 0;
        show(); // defines the placement, whose content then arrives
        EXPECT_EQ(failures, 1);
        offerwall->ready.insert(c.shown);
        show();
        EXPECT_EQ(failures, 1);
        EXPECT_EQ(offerwall->shown.back(), c.shown);
        // The completion arrives with true as soon as the content is shown, with no event from the
        // service, and the failed first attempt adds none. An interstitial has no completion to
        // call.
        EXPECT_EQ(completions, c.rewarded ? std::vector<bool>{true} : std::vector<bool>{});
        EXPECT_EQ(step.ToString(),
                  "TapjoyAdWaterfallStep with suffix: " + c.suffix + (c.simplified ? " [simplified]" : ""));
    }
}

TEST_F(WaterfallStepsTest, TheOfferwallStepHasNoBanner) {
    TapjoyAdWaterfallStep step("");
    step.ShowBanner("banner", countFailure);
    step.HideBanner();
    // The one failure comes from ShowBanner, which lets a waterfall go on to its next step.
    // HideBanner does nothing that counts.
    EXPECT_EQ(failures, 1);
}

TEST(WaterfallStepIdentifierTest, NamesEachKnownStep) {
    Testing::TestRuntime test;
    using Extensions = WaterfallStepIdentifiersExtensions;
    // Floor 4 is known to this enum although the definitions gathered above end at floor 3.
    EXPECT_EQ(Extensions::ToStepSettingsIdentifier(WaterfallStepIdentifier::TAPJOY_FLOOR_4),
              "tapjoy_floor_4");
    EXPECT_EQ(Extensions::ToStepSettingsIdentifier(WaterfallStepIdentifier::IRONSOURCE), "ironsource");
    EXPECT_EQ(Extensions::ToStepServerSideID(WaterfallStepIdentifier::TAPJOY_FLOOR_4), "tapjoy-with-floor-4");
    // Here the mediation step has no server-side id, whereas its definition in the test above
    // answers "ironsource".
    EXPECT_EQ(Extensions::ToStepServerSideID(WaterfallStepIdentifier::IRONSOURCE), std::nullopt);
    auto step = Extensions::ToAdWaterfallStep(WaterfallStepIdentifier::TAPJOY_FLOOR_4);
    ASSERT_TRUE(dynamic_cast<TapjoyAdWaterfallStep*>(step.get()));
    EXPECT_EQ(dynamic_cast<TapjoyAdWaterfallStep*>(step.get())->placementSuffix(), "_floor4");
    EXPECT_TRUE(dynamic_cast<IronSourceAdWaterfallStep*>(
        Extensions::ToAdWaterfallStep(WaterfallStepIdentifier::IRONSOURCE).get()));
    EXPECT_EQ(Extensions::ToAppropriateManagerType(WaterfallStepIdentifier::TAPJOY_WITHOUT_FLOOR),
              &Engine::Type::Of<TapjoyManager>());
    // Of the Tapjoy identifiers tried here, the one without a floor names a manager type and the
    // one with a floor gives null.
    EXPECT_EQ(Extensions::ToAppropriateManagerType(WaterfallStepIdentifier::TAPJOY_FLOOR_1), nullptr);
}

TEST(AdWaterfallStepsTest, KeepsEachKindSortedByOrderAfterEqualOnes) {
    AdWaterfallSteps registry;
    auto shared = std::make_shared<TapjoyAdWaterfallStep>("");
    // The entries arrive out of order. Both "a" and "c" have order 1 and keep their order of
    // registration, followed by "b" with order 2. Three of the entries share one step object,
    // which the removal below relies on.
    for (const AdWaterfallStepInfo& info :
         {AdWaterfallStepInfo{"b", AdWaterfallType::BANNER, 2, shared},
          AdWaterfallStepInfo{"a", AdWaterfallType::BANNER, 1, std::make_shared<TapjoyAdWaterfallStep>("")},
          AdWaterfallStepInfo{"c", AdWaterfallType::BANNER, 1, shared},
          AdWaterfallStepInfo{"d", AdWaterfallType::REWARDED, 0, shared}}) {
        registry.Register(info);
    }
    auto ids = [&](AdWaterfallType type) {
        Strings result;
        for (const AdWaterfallStepInfo& info : registry.GetAllSteps(type)) {
            result.push_back(info.stepId);
        }
        return result;
    };
    EXPECT_EQ(ids(AdWaterfallType::BANNER), (Strings{"a", "c", "b"}));
    // The number passed is a position in the sorted list, not an order value. Three banners occupy
    // 0 to 2, so 3 gives null, while 0 gives "a" even though its order is 1.
    EXPECT_EQ(registry.GetStep(AdWaterfallType::BANNER, 3), nullptr);
    EXPECT_EQ(registry.GetStep(AdWaterfallType::BANNER, 0)->stepId, "a");
    // Removing by step object drops its entries under every kind: "b" and "c" from the banners and
    // "d" from the rewarded ones. "a" stays because it has its own object, although that was built
    // with the same empty suffix.
    registry.UnRegister(shared.get());
    EXPECT_EQ(ids(AdWaterfallType::BANNER), Strings{"a"});
    EXPECT_TRUE(ids(AdWaterfallType::REWARDED).empty());
    // Taken as a copy, so that the argument does not refer into the list from which UnRegister
    // removes it.
    const AdWaterfallStepInfo remaining = registry.GetAllSteps(AdWaterfallType::BANNER)[0];
    registry.UnRegister(remaining);
    EXPECT_TRUE(ids(AdWaterfallType::BANNER).empty());
}

} // namespace
