/*
 * Checks two settings-backed link modules from both sides: the keys and default values they
 * declare, and the values their getters return once the settings hold something else. The second
 * test goes through a harness that pairs a module with the settings it reads.
 */
#include "tests/support/SettingsModuleTesting.h"
#include "ui/links/FBFanpageModule.h"
#include "ui/links/IOSAppURLModule.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using Common::Managers::FBFanpageModule;
using Common::Managers::IOSAppURLModule;
using Testing::DeclaredKey;

TEST(LinkModulesTest, DeclareTheirKeysWithTheirDefaults) {
    FBFanpageModule fanpage;
    const std::string fanpageURL = FBFanpageModule::defaultFanpageURL;
    // The order of the keys is free but the set is exact: an added, missing or renamed key fails,
    // as does a changed default. Both address keys share one default.
    EXPECT_THAT(Testing::DeclaredKeys(fanpage), ::testing::UnorderedElementsAreArray(std::vector<DeclaredKey>{
                                                    {"fb.link.url", fanpageURL},
                                                    {"fb.link.enabled", true},
                                                    {"fb.link.title.url", fanpageURL},
                                                    {"fb.link.title.enabled", false},
                                                }));
    IOSAppURLModule appURL;
    EXPECT_THAT(Testing::DeclaredKeys(appURL),
                ::testing::ElementsAre(DeclaredKey{"ios.app.url", std::string()}));
}

TEST(LinkModulesTest, GettersAnswerTheLiveSettings) {
    Testing::ModuleHarness<FBFanpageModule> fanpage;
    fanpage.settings.SetString("fb.link.url", "https://fans.example/menu");
    fanpage.settings.SetString("fb.link.title.url", "https://fans.example/title");
    // Both flags are set to the opposite of their declared defaults, so a getter that answered the
    // default would fail.
    fanpage.settings.SetBool("fb.link.enabled", false);
    fanpage.settings.SetBool("fb.link.title.enabled", true);
    EXPECT_EQ(fanpage.module.GetFBURL(), "https://fans.example/menu");
    EXPECT_EQ(fanpage.module.GetFBTitleURL(), "https://fans.example/title");
    EXPECT_FALSE(fanpage.module.IsFBLinkEnabled());
    EXPECT_TRUE(fanpage.module.IsFBLinkTitleEnabled());

    Testing::ModuleHarness<IOSAppURLModule> appURL;
    EXPECT_EQ(appURL.module.GetiOSAppURL(), "");
    // Written after a first read on the same module, so a getter that kept its earlier answer
    // would fail.
    appURL.settings.SetString("ios.app.url", "https://apps.example/game");
    EXPECT_EQ(appURL.module.GetiOSAppURL(), "https://apps.example/game");
}

} // namespace
