/*
 * Checks that the ads-free flag stored in the preferences under "ads.removed" and the flag in the
 * model's modules context agree once the handler has started. The handler is created on the first
 * call of get and reads the stored flag then, so a test that needs a stored value writes it first.
 * SetNoAds changes both places, the plain setter only the one in memory.
 */
#include "ads/unlock/AdUnlockHandler.h"

#include "core/connection/ConnectionInfoManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "tests/ads/support/AdsModelManager.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/services/support/ServicesRuntime.h"

#include <gtest/gtest.h>

using namespace Common::Managers;

namespace {

class AdUnlockHandlerTest : public ::testing::Test {
protected:
    // Called by each test and not from SetUp, so that a preference can be written before the
    // managers load.
    void Start() {
        CoreTesting::LoadManagers([&](Engine::GameObject* root) {
            CoreTesting::AddManager<ConnectionInfoManager>(root);
            model = CoreTesting::AddManager<AdsTesting::AdsModelManager>(root);
        });
    }

    Testing::TempFolder data;
    ServicesTesting::ServicesRuntime runtime{data.path()};
    AdsTesting::AdsModelManager* model = nullptr;
};

TEST_F(AdUnlockHandlerTest, TheStoredFlagReachesTheModulesContextWhenTheHandlerStarts) {
    Engine::PlayerPrefs::SetInt("ads.removed", 1);
    Start();
    AdUnlockHandler* handler = AdUnlockHandler::get();
    EXPECT_EQ(handler->gameObject()->GetName(), "Autocreated Common.Managers.AdUnlockHandler");
    EXPECT_TRUE(handler->IsAdsFree());
    EXPECT_TRUE(model->modulesContext()->isAdsFree);
}

TEST_F(AdUnlockHandlerTest, SetNoAdsChangesAndStoresTheFlag) {
    Start();
    AdUnlockHandler* handler = AdUnlockHandler::get();
    EXPECT_FALSE(handler->IsAdsFree());
    handler->SetNoAds(true);
    EXPECT_TRUE(model->modulesContext()->isAdsFree);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("ads.removed"), 1);
    handler->SetNoAds(false);
    EXPECT_FALSE(handler->IsAdsFree());
    // The default of -1 tells a stored 0 from a missing entry.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("ads.removed", -1), 0);

    handler->SetIsAdsFree(true); // the setter alone does not store the flag
    EXPECT_TRUE(handler->IsAdsFree());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("ads.removed", -1), 0);
    Engine::PlayerPrefs::SetInt("ads.removed", 2);
    // A stored 2 does not count as ads-free, so the check is not simply for a value other than
    // zero.
    EXPECT_FALSE(handler->IsAdsFreeEnabledInPreferences());
}

} // namespace
