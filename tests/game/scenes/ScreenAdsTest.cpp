/*
 * Runs two small game screens against the real state machine, model manager and ad requirements,
 * with the ad networks replaced by steps that write each call into a shared script. A test changes
 * the settings, pushes or pops a screen, lets a frame pass and then reads the script. An ad call
 * appears there only when both the screen asks and the requirements allow the context, so the
 * tests vary these two conditions separately.
 */
#include "ads/gating/AllInOneAdRequirementsModule.h"
#include "ads/networks/TapjoyManager.h"
#include "ads/unlock/AdUnlockHandler.h"
#include "ads/waterfall/AdWaterfall.h"
#include "core/connection/ConnectionInfoManager.h"
#include "core/managers/ManagersContainer.h"
#include "core/states/CanvasManager.h"
#include "core/states/NimboUIState.h"
#include "core/states/StateMachineManager.h"
#include "core/states/UIConnector.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "game/GameScreenServices.h"
#include "game/ModelManager.h"
#include "tests/ads/waterfall/support/RecordingStep.h"
#include "tests/core/support/BuildScene.h"
#include "tests/services/support/ServicesRuntime.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace Engine;
using Common::Waterfall::AdWaterfall;
using Common::Waterfall::AdWaterfallType;

namespace ScreenAdsTests {

class AdsView : public Common::Managers::States::UI::UIConnector {};
// The two screens share a view type but are separate state types, because PushState selects the
// state by its type.
class ShopState : public States::NimboUIState<AdsView> {};
class PopupState : public States::NimboUIState<AdsView> {};

} // namespace ScreenAdsTests

namespace {

using namespace ScreenAdsTests;
using Strings = std::vector<std::string>;

// Game screens on the game's model manager, whose ads go to recording waterfall steps.
class ScreenAdsTest : public ::testing::Test {
protected:
    // The prefabs and screen services are in place before the scene is built, since the screens
    // refer to their views by resource path. The waterfall steps follow, and one frame then lets
    // the machine settle before the test body.
    ScreenAdsTest() {
        for (const char* path : {"Connectors/Shop", "Connectors/Popup"}) {
            Resources::RegisterPrefab(path, [](GameObject* parent) {
                GameObject* root = CreateUIObject("View", parent);
                root->AddComponent<AdsView>();
                return root;
            });
        }
        Game::GameScreenServices::Install();
        CoreTesting::BuildScene([this] {
            using namespace Common::Managers;
            GameObject* root = GameObject::Create("Managers");
            root->AddComponent<ManagersContainer>();
            GameObject::Create("ConnectionInfoManager", root)->AddComponent<ConnectionInfoManager>();
            GameObject::Create("CanvasManager", root)->AddComponent<CanvasManager>();
            machine = GameObject::Create("StateMachineManager", root)->AddComponent<StateMachineManager>();
            shop = GameObject::Create("Shop", machine->gameObject())->AddComponent<ShopState>();
            shop->uiTemplateResource = "Connectors/Shop";
            popup = GameObject::Create("Popup", machine->gameObject())->AddComponent<PopupState>();
            popup->uiTemplateResource = "Connectors/Popup";
            GameObject::Create("TapjoyManager", root)->AddComponent<TapjoyManager>();
            model = GameObject::Create("ModelManager", root)->AddComponent<Gameplay::ModelManager>();
        });
        PlayerPrefs::SetInt("playerSessionNo", 1);
        AdWaterfall::get().RegisterSteps(
            AdWaterfallType::INTERSTITIAL,
            WaterfallTesting::List(script, AdWaterfallType::INTERSTITIAL, {"I"}));
        AdWaterfall::get().RegisterSteps(AdWaterfallType::BANNER,
                                         WaterfallTesting::List(script, AdWaterfallType::BANNER, {"B"}));
        runtime.test.Frame();
    }
    Common::Model::Settings& settings() { return model->safeModel()->settings(); }
    // The ad requirements allow ads in the context at every request.
    void Allow(int index, const std::string& contextName) {
        // The index becomes part of the key: Allow(0, "shop") writes "adreq.0.enabled" and
        // "adreq.0.contextname". Written settings count only once OnModelDownloaded has run, so it
        // comes last.
        settings().SetBool("adreq." + std::to_string(index) + ".enabled", true);
        settings().SetString("adreq." + std::to_string(index) + ".contextname", contextName);
        model->allInOneAdRequirements->OnModelDownloaded();
    }
    template <class S> void Push() {
        machine->PushState<S>();
        // The frame lets the pushed screen start, so callers can check its effects at once.
        runtime.test.Frame();
    }
    void Pop() {
        machine->PopState();
        runtime.test.Frame();
    }
    long Count(const std::string& call) const {
        // Entries are compared as whole strings, so the step, ad type and context must all match.
        return std::count(script.calls.begin(), script.calls.end(), call);
    }

    WaterfallTesting::Script script;
    Testing::TempFolder data;
    // Declared after the script and the folder: it needs the folder's path when it is constructed,
    // and both outlive it because members are destroyed in reverse order.
    ServicesTesting::ServicesRuntime runtime{data.path()};
    Testing::LogCapture log;
    Common::Managers::StateMachineManager* machine = nullptr;
    ShopState* shop = nullptr;
    PopupState* popup = nullptr;
    Gameplay::ModelManager* model = nullptr;
};

TEST_F(ScreenAdsTest, AScreenAsksForAnInterstitialInItsContextAtEveryStartUnlessAdsFree) {
    Push<ShopState>(); // asked, but the requirements know no "shop"
    // The flag records that the screen asked, not that an ad was shown: it is true here although
    // no step was called.
    EXPECT_TRUE(shop->shownInterstitial);
    EXPECT_EQ(Count("I interstitial shop"), 0);
    Pop();

    Allow(0, "shop");
    // The refused request left no entry, so the count equals the number of starts: 1 after the
    // first, 2 after the second.
    for (int start = 1; start <= 2; ++start) {
        Push<ShopState>();
        EXPECT_EQ(Count("I interstitial shop"), start);
        Pop();
    }

    Common::Managers::AdUnlockHandler::get()->SetNoAds(true);
    Push<ShopState>();
    // The earlier starts had left the flag true, so a new start has to reset it as well as skip
    // the request.
    EXPECT_FALSE(shop->shownInterstitial);
    EXPECT_EQ(Count("I interstitial shop"), 2);
}

TEST_F(ScreenAdsTest, AScreenWhoseBannerSwitchIsOffHidesTheBannerInEveryFrame) {
    // The requirements allow the banner here, but "banner.enabled.shop" is not set. Permission
    // alone must not bring the banner up.
    Allow(1, "banner");
    Push<ShopState>();
    // Drops what the push itself recorded, so three frames must give exactly three entries.
    script.calls.clear();
    runtime.test.Frames(3);
    EXPECT_EQ(script.calls, (Strings{"B hide", "B hide", "B hide"}));
}

TEST_F(ScreenAdsTest, AScreenWithItsBannerSwitchOnAsksForTheBannerAtStartAndWhenBackOnTop) {
    // The opposite case: the screen's switch is on but no requirement covers "banner" yet, so the
    // request is made and ends in the logged reason.
    settings().SetString("banner.enabled.shop", "1");
    Push<ShopState>();
    EXPECT_TRUE(log.Contains(
        LogLevel::Info,
        "Show Banner Fail. Reason: No config named banner found in settings OR it's not enabled."));
    Pop();

    Allow(1, "banner");
    Push<ShopState>();
    runtime.test.Frames(3);
    // The whole script is compared, so the refused first try left no call, and the frames after
    // the start neither repeat the request nor hide the banner.
    EXPECT_EQ(script.calls, Strings{"B banner banner"});

    Push<PopupState>(); // its switch is off: it hides the banner while on top
    EXPECT_GT(Count("B hide"), 0);
    Pop();
    // One request came from the start and one from returning to the top, without a new push of the
    // shop.
    EXPECT_EQ(Count("B banner banner"), 2);
}

} // namespace
