/*
 * Checks how a context name is turned into a yes or a no for an ad, with the reason for a no.
 * Tests write numbered entries into the settings, call OnModelDownloaded so the module takes them
 * in, set the session and play time in the preference store, and then ask. Entries can be held
 * back by sessions, by a random draw or, in timeInGame mode, by total play time. In that mode an
 * allowed request also writes its count and time back to the store, so the order of the questions
 * matters.
 */
#include "ads/gating/AllInOneAdRequirementsModule.h"

#include "ads/gating/TotalPlaytimeManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/random/Random.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/support/SettingsModuleTesting.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

#include <limits>

using Common::Managers::AllInOneAdRequirementsModule;

namespace {

class AllInOneAdRequirementsModuleTest : public ::testing::Test {
protected:
    // Entry `index` enabled for the context, with the rest of its keys at their defaults.
    void Entry(int index, const std::string& contextName) {
        const std::string prefix = "adreq." + std::to_string(index);
        harness.settings.SetBool(prefix + ".enabled", true);
        harness.settings.SetString(prefix + ".contextname", contextName);
    }
    // The field carries its own leading dot, as in ".minsessions", because it is joined directly
    // to the index.
    void Set(int index, const std::string& field, int value) {
        harness.settings.SetInt("adreq." + std::to_string(index) + field, value);
    }
    void Session(int number) { Engine::PlayerPrefs::SetInt("playerSessionNo", number); }
    // Writes the stored total that the play time pacing reads, so a test can jump to any second
    // without running frames.
    void Played(int seconds) { Engine::PlayerPrefs::SetInt("timeSinceStartup", seconds); }
    // Not a plain query: an answer may use up a random number, and a yes in timeInGame mode is
    // stored as an ad shown. Asking twice can give two different answers.
    AllInOneAdRequirementsModule::HasToShowAdOutput Ask(const std::string& contextName) {
        return harness.module.HasToShowAd(contextName);
    }

    Testing::TestRuntime test;
    Testing::LogCapture log;
    Testing::ModuleHarness<AllInOneAdRequirementsModule> harness;
};

TEST_F(AllInOneAdRequirementsModuleTest, AContextWithoutAnEnabledEntryNeverShowsAds) {
    harness.settings.SetString("adreq.0.contextname", "menu"); // not enabled
    harness.module.OnModelDownloaded();
    // An entry that is present but not enabled gets the same answer as one that does not exist.
    const auto answer = Ask("menu");
    EXPECT_FALSE(answer.enabled);
    EXPECT_EQ(answer.disabledReason, "No config named menu found in settings OR it's not enabled.");
}

TEST_F(AllInOneAdRequirementsModuleTest, ProbabilityEntriesWaitForTheirSessionsAndThenDraw) {
    Entry(3, "lose");
    harness.settings.SetFloat("adreq.3.probability", 0.5f);
    Set(3, ".minsessions", 2);
    harness.module.OnModelDownloaded();
    // The minimum itself is still refused: with 2 configured, sessions 1 and 2 fail and session 3
    // is the first to reach the draw.
    for (int session : {1, 2}) {
        Session(session);
        const auto answer = Ask("lose");
        EXPECT_FALSE(answer.enabled);
        EXPECT_EQ(answer.disabledReason,
                  "Minsessions: " + std::to_string(session) + " / config says it's minimum 2");
    }
    Session(3);
    // The expected answers come from the same seed, which is set again before the module is asked.
    // They match only if the module draws exactly one number per question and compares it with a
    // strict less-than.
    Engine::Random::InitState(7);
    std::vector<bool> expected;
    for (int i = 0; i < 20; ++i) {
        expected.push_back(Engine::Random::value() < 0.5f);
    }
    Engine::Random::InitState(7);
    for (int i = 0; i < 20; ++i) {
        const auto answer = Ask("lose");
        EXPECT_EQ(answer.enabled, expected[static_cast<size_t>(i)]);
        // The percentage is the probability of 0.5 times 100. The text is compared letter by
        // letter, spelling included.
        EXPECT_EQ(answer.disabledReason, answer.enabled ? "" : "Random evaluation of 50% insuccessfull");
    }
}

TEST_F(AllInOneAdRequirementsModuleTest, TheLowerIndexWinsADuplicatedContextName) {
    Session(1);
    Entry(0, "menu");
    Entry(4, "menu");
    // Makes the two entries tell apart: in session 1 entry 4 would refuse, so a yes below can only
    // come from entry 0.
    Set(4, ".minsessions", 100);
    harness.module.OnModelDownloaded();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             "Duplicated ad contextname found in downloaded settings! It's: menu"));
    EXPECT_TRUE(Ask("menu").enabled);
}

TEST_F(AllInOneAdRequirementsModuleTest, AnAdsFreePlayerGetsNoAd) {
    Session(5);
    Entry(0, "menu");
    harness.module.OnModelDownloaded();
    // Set after the download, so the module has to look at it when asked, not when it takes in the
    // settings.
    harness.context.isAdsFree = true;
    EXPECT_EQ(Ask("menu").disabledReason, "The game/instance is ads-free.");
}

TEST_F(AllInOneAdRequirementsModuleTest, PlayTimePacingSpacesTheAdsByTotalPlayTime) {
    CoreTesting::LoadManagers([](Engine::GameObject* root) {
        CoreTesting::AddManager<Common::Managers::TotalPlaytimeManager>(root);
    });
    Session(1);
    Entry(0, "menu");
    harness.settings.SetString("adreq.0.mode", "timeInGame");
    Set(0, ".firsttime", 300);
    Set(0, ".nexttimedelayaddition", 60);
    harness.module.OnModelDownloaded();

    // The limit is exclusive: at exactly 300 seconds nothing is left to wait, yet the answer is
    // still no.
    Played(300);
    EXPECT_EQ(Ask("menu").disabledReason, "Have to wait for new ad. Next ad in: 0 seconds.");
    Played(310);
    EXPECT_TRUE(Ask("menu").enabled);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("menuAdsShown"), 1);
    // The play time of the yes is stored, and the next wait is counted from it.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("menuAdShownTime"), 310);
    Played(600);
    EXPECT_EQ(Ask("menu").disabledReason,
              "Have to wait for new ad. Next ad in: 70 seconds."); // 300 + 60 + 310
    // The next ad is due at 670 seconds, and again the time has to be beyond it, so 671 is the
    // first whole second that passes.
    Played(671);
    EXPECT_TRUE(Ask("menu").enabled);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("menuAdsShown"), 2);
}

TEST_F(AllInOneAdRequirementsModuleTest, PlayTimePacingRefusals) {
    Session(1);
    Entry(0, "menu");
    harness.settings.SetString("adreq.0.mode", "timeInGame");
    harness.module.OnModelDownloaded();
    // No play time manager is loaded, yet the unset first time is what gets reported: it is
    // checked before the manager is looked up. With 30 set below, the missing manager becomes the
    // reason.
    EXPECT_EQ(Ask("menu").disabledReason, "Have to wait for new ad. Waiting for 'showFirstAdAfterTime': 0");
    Set(0, ".firsttime", 30);
    harness.module.OnModelDownloaded();
    EXPECT_EQ(Ask("menu").disabledReason,
              "Wants to wait for the ad, but there's no TotalPlaytimeManager found!");
}

// The counts and times come from the store, which may hold anything: the pacing neither wraps
// nor overflows.
TEST_F(AllInOneAdRequirementsModuleTest, StoredCountsAtTheLargestNumberNeitherWrapNorOverflowThePacing) {
    CoreTesting::LoadManagers([](Engine::GameObject* root) {
        CoreTesting::AddManager<Common::Managers::TotalPlaytimeManager>(root);
    });
    constexpr int most = std::numeric_limits<int>::max();
    Session(1);
    Entry(0, "menu");
    harness.settings.SetString("adreq.0.mode", "timeInGame");
    Set(0, ".firsttime", 300);
    Set(0, ".nexttimedelayaddition", 60);
    harness.module.OnModelDownloaded();
    Engine::PlayerPrefs::SetInt("menuAdsShown", most);
    Engine::PlayerPrefs::SetInt("menuAdShownTime", most);
    Played(most);
    // The due time lies beyond the largest int. Had the sum wrapped to a negative number, the play
    // time would be past it and the answer would be yes.
    EXPECT_FALSE(Ask("menu").enabled);

    Set(0, ".nexttimedelayaddition", 0);
    harness.module.OnModelDownloaded();
    // The due time is now 0 + 300 seconds, far below the play time, so the ad is allowed and the
    // count has to be raised from its largest value, where it must stay.
    Engine::PlayerPrefs::SetInt("menuAdShownTime", 0);
    EXPECT_TRUE(Ask("menu").enabled);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("menuAdsShown"), most);
}

} // namespace
