/*
 * Checks how the manager drives an ad mediation service, from the player's consent to loading,
 * showing and reloading ads. Start writes the optional per-game configuration and loads the
 * managers; UseRecording swaps in a service that notes its calls. OnConsentSpecified then picks
 * the app key, starts the service and registers the manager as listener, after which tests raise
 * events through that listener and compare the calls that follow. The last test keeps the
 * manager's own service and waits for its events in simulated time.
 */
#include "ads/networks/IronSourceManager.h"

#include "core/connection/ConnectionInfoManager.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/services/support/ServicesRuntime.h"

#include <gtest/gtest.h>

using namespace Common::Managers;

namespace {

// An ad mediation service that records what it is asked and whose events the test raises.
class RecordingMediation : public AdMediationService {
public:
    std::vector<std::string> calls;
    // Null until the manager registers itself during OnConsentSpecified, so a test has to give
    // consent before it raises an event.
    AdMediationListener* listener = nullptr;
    bool interstitialReady = false;

    void SetConsent(bool consent) override {
        calls.push_back(std::string("consent ") + (consent ? "1" : "0"));
    }
    // The key is kept in the record, which is how tests see whether the per-game or the scene key
    // was chosen.
    void Init(const std::string& appKey) override { calls.push_back("init " + appKey); }
    void SetAdaptersDebug(bool enabled) override { calls.push_back(enabled ? "debug on" : "debug off"); }
    void ValidateIntegration() override { calls.push_back("validate"); }
    void SetListener(AdMediationListener* newListener) override {
        listener = newListener;
        calls.push_back("listen");
    }
    void LoadInterstitial() override { calls.push_back("load interstitial"); }
    bool IsInterstitialReady() const override { return interstitialReady; }
    void ShowInterstitial() override { calls.push_back("show interstitial"); }
    // Stays false throughout; the reward test shows that ShowRewarded still pays its callback when
    // the reward event arrives.
    bool IsRewardedVideoAvailable() const override { return false; }
    void ShowRewardedVideo() override { calls.push_back("show rewarded"); }
    void LoadBanner() override { calls.push_back("load banner"); }
    void DisplayBanner() override { calls.push_back("display banner"); }
    void HideBanner() override { calls.push_back("hide banner"); }
    void DestroyBanner() override { calls.push_back("destroy banner"); }
    void Update() override {}
};

// The spaces and the newline around the key are deliberate: the manager must trim them before use.
// In this raw string \n is two characters, which the JSON reader turns into a line break.
const char* folioWithKey = R"({"crystals": {"strings": {"ironsource.api.key": "  app-key-123 \n"},
                                            "ints": {}, "floats": {}, "bools": {}}})";

class IronSourceManagerTest : public ::testing::Test {
protected:
    void Start(const char* folio) {
        // The configuration has to be in the folder before the runtime is built on it, which is
        // why runtime is a pointer filled here and not a plain member. With nullptr no
        // configuration is written.
        if (folio) {
            ServicesTesting::WriteResource(data.path(), "RuntimeFolioData.json", folio);
        }
        runtime = std::make_unique<ServicesTesting::ServicesRuntime>(data.path());
        CoreTesting::LoadManagers([&](Engine::GameObject* root) {
            // The game name selects the entry of the configuration, so it must match the outer
            // "crystals" key there.
            CoreTesting::AddManager<ConnectionInfoManager>(root)->gameName = "crystals";
            ironSource = CoreTesting::AddManager<IronSourceManager>(root);
        });
        // The fallback key. Consent replaces it when the configuration holds a usable one.
        ironSource->appKey = "scene-key";
    }
    RecordingMediation& UseRecording() {
        auto service = std::make_unique<RecordingMediation>();
        // The manager takes ownership of the service, so the address is taken before the move. It
        // is valid only as long as the manager keeps this service.
        mediation = service.get();
        ironSource->SetMediationService(std::move(service));
        return *mediation;
    }

    Testing::TempFolder data;
    std::unique_ptr<ServicesTesting::ServicesRuntime> runtime;
    IronSourceManager* ironSource = nullptr;
    RecordingMediation* mediation = nullptr;
};

TEST_F(IronSourceManagerTest, ConsentStartsTheServiceWithThePerGameKeyWithoutLoggingIt) {
    Start(folioWithKey);
    UseRecording();
    Testing::LogCapture log;
    ironSource->OnConsentSpecified(true);
    // The order matters: consent is passed on before the service starts, and the listener is in
    // place before the first loads, so their results can't be missed.
    EXPECT_EQ(mediation->calls,
              (std::vector<std::string>{"consent 1", "init app-key-123", "debug on", "validate", "listen",
                                        "load interstitial", "load banner"}));
    EXPECT_EQ(ironSource->appKey, "app-key-123");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "IronSource: Init ended succesfully"));
    // Goes through the captured lines of all levels, since the key must not leak into any of them.
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.text.find("app-key-123"), std::string::npos) << line.text;
    }
}

TEST_F(IronSourceManagerTest, WithoutAPerGameKeyTheSceneKeyIsUsed) {
    // A key of nothing but spaces is empty once trimmed and counts as absent.
    Start(
        R"({"crystals": {"strings": {"ironsource.api.key": "   "}, "ints": {}, "floats": {}, "bools": {}}})");
    UseRecording();
    ironSource->OnConsentSpecified(false);
    EXPECT_EQ(mediation->calls[0], "consent 0");
    EXPECT_EQ(mediation->calls[1], "init scene-key");
}

TEST_F(IronSourceManagerTest, FailuresAndClosesReloadAtOnce) {
    Start(nullptr);
    UseRecording();
    ironSource->OnConsentSpecified(true);
    // Drops the calls made at startup, so the list below holds only the reloads: one for each of
    // the four events.
    mediation->calls.clear();
    Testing::LogCapture log;
    mediation->listener->OnInterstitialAdLoadFailed("timeout");
    mediation->listener->OnInterstitialAdShowFailed("no ad");
    mediation->listener->OnInterstitialAdClosed();
    mediation->listener->OnBannerAdLoadFailed("no fill");
    EXPECT_EQ(mediation->calls, (std::vector<std::string>{"load interstitial", "load interstitial",
                                                          "load interstitial", "load banner"}));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "IronSource: InterstitialAdLoadFailed timeout"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "IronSource: InterstitialAdShowFailed no ad"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "IronSource: onBannerAdLoadFailedEvent no fill"));
}

TEST_F(IronSourceManagerTest, InterstitialReadinessIsTheServices) {
    Start(nullptr);
    UseRecording();
    // No consent has been given, so the answer comes directly from the service and does not depend
    // on startup.
    EXPECT_FALSE(ironSource->isInterstitialReady());
    mediation->interstitialReady = true;
    EXPECT_TRUE(ironSource->isInterstitialReady());
}

TEST_F(IronSourceManagerTest, AWantedBannerIsDisplayedOnceLoadedUntilHidden) {
    Start(nullptr);
    UseRecording();
    ironSource->OnConsentSpecified(true);
    mediation->calls.clear();
    ironSource->ShowBanner();
    // Showing only asks for a load; the banner is displayed when the service reports it loaded.
    EXPECT_EQ(mediation->calls, std::vector<std::string>{"load banner"});
    mediation->listener->OnBannerAdLoaded();
    EXPECT_EQ(mediation->calls.back(), "display banner");
    EXPECT_TRUE(ironSource->IsBannerShown());

    ironSource->HideBanner();
    // Cleared after hiding, so the hide call itself is not part of the comparison.
    mediation->calls.clear();
    mediation->listener->OnBannerAdScreenDismissed();
    // A banner that arrives after hiding is no longer wanted: the two events lead to a destroy and
    // a new load, but not to a display.
    mediation->listener->OnBannerAdLoaded();
    EXPECT_EQ(mediation->calls, (std::vector<std::string>{"destroy banner", "load banner"}));
    EXPECT_FALSE(ironSource->IsBannerShown());
}

TEST_F(IronSourceManagerTest, ARewardPaysTheLastRewardedShow) {
    Start(nullptr);
    UseRecording();
    ironSource->OnConsentSpecified(true);
    std::vector<bool> completions;
    // The callback is kept until the service reports the reward; nothing is added to completions
    // by the showing itself.
    ironSource->ShowRewarded([&](bool watched) { completions.push_back(watched); });
    mediation->listener->OnRewardedVideoAdRewarded("DefaultRewardedVideo");
    EXPECT_EQ(completions, std::vector<bool>{true});
}

TEST_F(IronSourceManagerTest, TheLocalServiceOfThisBuildReportsNoFill) {
    Start(folioWithKey);
    Testing::LogCapture log;
    // UseRecording was not called, so this starts the service the manager has by default.
    ironSource->OnConsentSpecified(true);
    runtime->test.Run(29.0);
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Info, "IronSource: InterstitialAdLoadFailed"));
    // 29 + 2 = 31 seconds: the failure is absent after 29 and present after 31, so it arrives
    // between the two.
    runtime->test.Run(2.0);
    EXPECT_FALSE(ironSource->isInterstitialReady());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "IronSource: InterstitialAdLoadFailed No fill"));
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Info, "IronSource: Attempting to load next interstitial after error"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "IronSource: onBannerAdLoadFailedEvent No fill"));
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.text.find("app-key-123"), std::string::npos) << line.text;
    }
}

} // namespace
