/*
 * Checks the two questions asked about banners: whether a named screen has them switched on, and
 * whether the global banner is to be shown now. The first reads one setting per screen; the second
 * combines the session number, the ads-free state and a random draw.
 */
#include "ads/gating/GlobalBannerModule.h"

#include "engine/prefs/PreferenceStore.h"
#include "engine/random/Random.h"
#include "tests/support/SettingsModuleTesting.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

using Common::Managers::GlobalBannerModule;

namespace {

class GlobalBannerModuleTest : public ::testing::Test {
protected:
    void Session(int number) { Engine::PlayerPrefs::SetInt("playerSessionNo", number); }

    Testing::TestRuntime test;
    Testing::ModuleHarness<GlobalBannerModule> harness;
    // Refers into harness, so it must stay declared after it.
    GlobalBannerModule& module = harness.module;
};

TEST_F(GlobalBannerModuleTest, AScreensSwitchIsABoolTrueOrTheTextOne) {
    EXPECT_FALSE(module.BannerEnabled("menu")); // absent means off
    harness.settings.SetString("banner.enabled.menu", "1");
    // As text only "1" switches a screen on; the word "true" does not.
    harness.settings.SetString("banner.enabled.summary", "true");
    harness.settings.SetBool("banner.enabled.arenasub", true);
    harness.settings.SetBool("banner.enabled.loading", false);
    harness.settings.SetString("banner.enabled.loading", "0");
    EXPECT_TRUE(module.BannerEnabled("menu"));
    EXPECT_FALSE(module.BannerEnabled("summary"));
    EXPECT_TRUE(module.BannerEnabled("arenasub"));
    EXPECT_FALSE(module.BannerEnabled("loading"));
}

TEST_F(GlobalBannerModuleTest, EveryCallDrawsAFreshNumberAgainstTheProbability) {
    Session(3);
    harness.settings.SetInt("global.banner.minsessions", 2);
    harness.settings.SetFloat("global.banner.probability", 0.5f);
    Engine::Random::InitState(42);
    std::vector<bool> expected;
    for (int i = 0; i < 20; ++i) {
        // A number equal to the probability counts as a yes here. Seeding again with 42 lets the
        // module repeat the same 20 draws, one per call.
        expected.push_back(Engine::Random::value() <= 0.5f);
    }
    Engine::Random::InitState(42);
    std::vector<bool> answers;
    for (int i = 0; i < 20; ++i) {
        answers.push_back(module.HasToShowGlobalBanner());
    }
    EXPECT_EQ(answers, expected);
    // Both answers must occur, or a module that never varied could satisfy a one-sided sequence.
    EXPECT_NE(std::count(answers.begin(), answers.end(), true), 0);
    EXPECT_NE(std::count(answers.begin(), answers.end(), false), 0);
}

TEST_F(GlobalBannerModuleTest, NoBannerUpToTheMinimumSessionsOrForAnAdsFreePlayer) {
    harness.settings.SetInt("global.banner.minsessions", 2);
    // Session 2 equals the minimum and is still refused; 3 is the first allowed.
    Session(2);
    EXPECT_FALSE(module.HasToShowGlobalBanner());
    Session(3);
    EXPECT_TRUE(module.HasToShowGlobalBanner()); // probability 1 by default
    harness.context.isAdsFree = true;
    EXPECT_FALSE(module.HasToShowGlobalBanner());
}

} // namespace
