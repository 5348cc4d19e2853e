/*
 * Checks how the policy module decides, from settings and preferences, which consent popups a
 * screen has to show. Each popup has a number that ends its settings keys; its list of screens is
 * matched against the class of the state passed in, and a popup already accepted is left out by a
 * mark in the preferences. The last two tests cover the separate question of whether the game may
 * start.
 */
#include "services/policy/PolicyPopupModule.h"

#include "core/connection/ConnectionInfoManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/random/Random.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/services/support/ServicesRuntime.h"
#include "tests/services/support/TestModelManager.h"
#include "tests/support/SettingsModuleTesting.h"
#include "tests/support/TestRuntime.h"
#include "utilities/misc/Misc.h"

#include <gtest/gtest.h>

using Common::Managers::PolicyPopupModule;

namespace PolicyScreens {
class MenuState : public Engine::Object {};
class GameplayState : public Engine::Object {};
} // namespace PolicyScreens

namespace {

using namespace PolicyScreens;

// Takes the queue by value, because reading it means popping it; the caller's queue stays whole.
std::vector<int> Ids(std::queue<States::PolicyPopupData> queue) {
    std::vector<int> ids;
    for (; !queue.empty(); queue.pop()) {
        ids.push_back(queue.front().popupId);
    }
    return ids;
}

class PolicyPopupModuleTest : public ::testing::Test {
protected:
    void Set(const std::string& key, const std::string& value) { harness.settings.SetString(key, value); }
    void Enable() { harness.settings.SetBool("policy.check.enabled", true); }

    Testing::TestRuntime test;
    Testing::ModuleHarness<PolicyPopupModule> harness;
    // Refers into the harness and is therefore declared after it.
    PolicyPopupModule& module = harness.module;
    MenuState menu;
    GameplayState gameplay;
};

TEST_F(PolicyPopupModuleTest, NothingIsDueWhileThePopupsAreDisabled) {
    // "*" fits every screen, so only the missing switch can hold this popup back.
    Set("policy.check.states.0", "*");
    EXPECT_FALSE(module.GetEnabled());
    EXPECT_FALSE(module.ShouldShowInState(menu));
    // The switch is read at each question: no download is needed for it to take effect.
    Enable();
    EXPECT_TRUE(module.GetEnabled());
    EXPECT_TRUE(module.ShouldShowInState(menu));
}

TEST_F(PolicyPopupModuleTest, APopupIsDueInTheScreensItListsUntilAccepted) {
    Enable();
    // Numbers 0 and 2 are left out on purpose: a gap must not end the search for popups.
    Set("policy.check.states.1", "MenuState  GameplayState");
    // Names may be separated by spaces, tabs or line breaks, several in a row included. MenuState
    // fits this list three times over, and popup 3 still comes only once.
    Set("policy.check.states.3", "MenuState\t*\nMenuState");
    Set("policy.check.show.checkbox.1", "ignored"); // a text entry does not make a bool
    harness.settings.SetBool("policy.check.show.checkbox.3", true);
    Set("policy.check.message.translation.key.3", "policy.popup.message.terms");
    Set("policy.check.context.3", "Terms");

    EXPECT_EQ(Ids(module.GetSettingsForState(menu)), (std::vector<int>{1, 3}));
    std::queue<States::PolicyPopupData> due = module.GetSettingsForState(menu);
    // Drops popup 1, so that the front is popup 3; the reference taken next is good only while
    // `due` is left alone.
    due.pop();
    const States::PolicyPopupData& terms = due.front();
    EXPECT_TRUE(terms.showCheckbox);
    EXPECT_EQ(terms.messageKey, "policy.popup.message.terms");
    EXPECT_EQ(terms.context, "Terms");
    EXPECT_EQ(terms.defaultText, "");
    EXPECT_EQ(terms.url, "");

    PolicyPopupModule::SetPolicyShown(1, "");
    EXPECT_TRUE(PolicyPopupModule::WasPolicyShown(1));
    // Popup 1 also lists GameplayState and is now missing here, while 3 remains through its "*".
    EXPECT_EQ(Ids(module.GetSettingsForState(gameplay)), std::vector<int>{3});
    PolicyPopupModule::SetPolicyShown(3, "Terms");
    // A popup with a context is remembered under that context and not under its number.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("policy.check.shown.Terms"), 1);
    EXPECT_FALSE(module.ShouldShowInState(menu));
    EXPECT_TRUE(module.GetSettingsForState(menu).empty());
}

TEST_F(PolicyPopupModuleTest, TheScreenListsAreReadAgainAfterADownload) {
    Enable();
    // Asked once before the entry exists, so the lists have already been read when the new one
    // arrives.
    EXPECT_FALSE(module.ShouldShowInState(gameplay));
    Set("policy.check.states.2", "GameplayState");
    // Makes the module read the lists anew; what it learned above would otherwise hide popup 2.
    module.OnModelDownloaded();
    EXPECT_TRUE(module.ShouldShowInState(gameplay));
    EXPECT_FALSE(module.ShouldShowInState(menu));
}

TEST_F(PolicyPopupModuleTest, OneOfTheAddressesIsPickedAtRandomWhenQueued) {
    Enable();
    Set("policy.check.states.0", "*");
    Set("policy.check.url.0", "https://a.example/p https://b.example/p\nhttps://c.example/p");
    const std::vector<std::string> urls = {"https://a.example/p", "https://b.example/p",
                                           "https://c.example/p"};
    for (uint64_t seed : {1u, 2u, 3u, 4u}) {
        // The test draws first and then restores the same seed, so the module's draw must give the
        // same index. This holds only as long as the module makes this one draw, over 0 to 2,
        // before anything else random.
        Engine::Random::InitState(seed);
        const std::string expected = urls[static_cast<size_t>(Engine::Random::Range(0, 3))];
        Engine::Random::InitState(seed);
        EXPECT_EQ(module.GetSettingsForState(menu).front().url, expected);
    }
}

TEST_F(PolicyPopupModuleTest, TheButtonColoursComeFromTheSettings) {
    using Common::Utils::Misc;
    // With no setting made, these are the built-in colours.
    EXPECT_EQ(module.GetAcceptColor(), Misc::HexToColor("#40d672ff"));
    EXPECT_EQ(module.GetMoreInfoColor(), Misc::HexToColor("#409fd6ff"));
    Set("policy.check.disabled.color", "#102030");
    // The same colour written with and without "#" has to come out equal.
    EXPECT_EQ(module.GetDisabledColor(), Misc::HexToColor("102030"));
}

TEST(PolicyPopupModuleStartTest, TheStartIsAllowedOnceTheInitialPolicyWasShown) {
    Testing::TestRuntime test;
    // Fresh preferences and no settings model: neither of the two reasons to allow a start is
    // present.
    EXPECT_FALSE(PolicyPopupModule::AllowToStart());
    Engine::PlayerPrefs::SetInt("starting.policy.shown", 1);
    EXPECT_TRUE(PolicyPopupModule::AllowToStart());
}

TEST(PolicyPopupModuleStartTest, TheStartIsAllowedOnceTheSettingsModelCountsAsDownloaded) {
    Testing::TempFolder data;
    ServicesTesting::ServicesRuntime runtime(data.path());
    ServicesTesting::TestModelManager* model = nullptr;
    CoreTesting::LoadManagers([&](Engine::GameObject* root) {
        CoreTesting::AddManager<Common::Managers::ConnectionInfoManager>(root);
        model = CoreTesting::AddManager<ServicesTesting::TestModelManager>(root);
    });
    EXPECT_FALSE(PolicyPopupModule::AllowToStart());
    // The preference of the initial policy is not set in this test, so the download alone must
    // open the way.
    model->ModelDownloaded();
    EXPECT_TRUE(PolicyPopupModule::AllowToStart());
}

} // namespace
