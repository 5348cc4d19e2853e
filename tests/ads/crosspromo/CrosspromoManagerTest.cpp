/*
 * Runs a CrosspromoManager inside a small managers scene and checks what it asks for, hands out
 * and shows, with a scripted HTTP client in place of the network. The fixture loads the managers
 * together with a state machine that starts on Menu, and steps two frames before a test begins.
 * Tests move time on by stepping frames of 1/60 s, so pauses are checked by counting frames. Tests
 * about icons first point the controllers at the fake promotion server, then let the manager try
 * to show one.
 */
#include "ads/crosspromo/CrosspromoController.h"
#include "ads/crosspromo/CrosspromoManager.h"
#include "ads/crosspromo/MultiCrosspromoController.h"
#include "ads/gating/CommonAdSettingsModule.h"
#include "core/connection/ConnectionInfoManager.h"
#include "core/states/State.h"
#include "core/states/StateMachineManager.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "services/stats/StatsManager.h"
#include "services/translations/TranslationsManager.h"
#include "tests/ads/crosspromo/support/CrosspromoTesting.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/ads/crosspromo/support/CrosspromoModelManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// The cross-promotion service: the container picture addresses from the game server, paced after
// failures; the header text a limited number of times; icons removed once another screen is on
// top; nothing at all for a player without ads.
namespace CrosspromoManagerScreens {
// The hooks do nothing, so a test depends only on which state is on top of the machine. Menu and
// Popup are separate types because PushState picks a state by its type.
class Screen : public Common::Managers::States::State {
public:
    void StartState(std::shared_ptr<Common::Managers::States::StartParameter>) override {}
    void UpdateState() override {}
    void FreezeState() override {}
    void UnfreezeState() override {}
    void FinishState() override {}
};
class Menu : public Screen {};
class Popup : public Screen {};
} // namespace CrosspromoManagerScreens

namespace CrosspromoManagerTests {

using namespace Common::Managers;
using Menu = CrosspromoManagerScreens::Menu;
using Popup = CrosspromoManagerScreens::Popup;
using CrosspromoTesting::FakePromotion;

// Requests are counted by an exact match of the whole address, query included.
const std::string ContainerRequest =
    "http://game.test/CrosspromoContainer/ImagePath?filePath=Crosspromo/Container/bubble.png";

class CrosspromoManagerTest : public ::testing::Test {
protected:
    // The members, `run` among them, are initialised before this body runs, so the runtime and its
    // HTTP client exist when the managers are added.
    CrosspromoManagerTest() {
        CoreTesting::LoadManagers([&](Engine::GameObject* root) {
            CoreTesting::AddManager<ConnectionInfoManager>(root)->gameName = "crystalarena";
            model = CoreTesting::AddManager<CrosspromoTesting::CrosspromoModelManager>(root);
            CoreTesting::AddManager<TranslationsManager>(root);
            stats = CoreTesting::AddManager<StatsManager>(root);
            manager = CoreTesting::AddManager<CrosspromoManager>(root);
            machine = CoreTesting::AddManager<StateMachineManager>(root);
            menu = Engine::GameObject::Create("Menu", machine->gameObject())->AddComponent<Menu>();
            Engine::GameObject::Create("Popup", machine->gameObject())->AddComponent<Popup>();
            machine->startingState = menu;
        });
        run.Frames(2);
    }

    CrosspromoTesting::CrosspromoRuntime run;
    CrosspromoTesting::CrosspromoModelManager* model = nullptr;
    CrosspromoManager* manager = nullptr;
    StatsManager* stats = nullptr;
    StateMachineManager* machine = nullptr;
    Menu* menu = nullptr;
};

TEST_F(CrosspromoManagerTest, TheContainerAddressIsAskedAgainAfterGrowingPauses) {
    // The game server knows no address at first (an empty text), then gives one.
    run.http->QueueReply(ContainerRequest, Testing::FakeHttpClient::Reply("", 500));
    run.http->QueueReply(ContainerRequest, Testing::FakeHttpClient::Reply("\"\""));
    // The two queued replies are used first, so this one answers the third request.
    run.http->SetReply(ContainerRequest, Testing::FakeHttpClient::Reply("\"http://pictures.test/bubble.png\""));
    manager->DownloadContainerImages();
    auto asked = [&] { return run.promotion->RequestsTo(ContainerRequest); };
    // The checks stand at frames 30, 90, 180 and 240, that is at 0.5, 1.5, 3 and 4 s. The second
    // request must fall between 0.5 and 1.5 s and the third between 3 and 4 s, so the first pause
    // is at most 1.5 s and the second at least that long.
    run.Frames(30);
    EXPECT_EQ(asked(), 1u);
    run.Frames(60);
    EXPECT_EQ(asked(), 2u);
    run.Frames(90);
    EXPECT_EQ(asked(), 2u);
    run.Frames(60);
    EXPECT_EQ(asked(), 3u);
    EXPECT_EQ(CrosspromoController::get()->containerUrl, "http://pictures.test/bubble.png");
    EXPECT_EQ(MultiCrosspromoController::get()->containerUrl, "http://pictures.test/bubble.png");
    // Without a background picture in the settings its address is not asked for.
    EXPECT_EQ(run.promotion->RequestsTo(
                  "http://game.test/CrosspromoContainer/ImagePath?filePath=Crosspromo/Background/"),
              0u);
    // SetUpControllers is not called in this test, so these values come from the manager: the
    // runtime's device id and the name set on ConnectionInfoManager.
    EXPECT_EQ(CrosspromoController::get()->playerId, "player-1");
    EXPECT_EQ(CrosspromoController::get()->gamename, "crystalarena");
}

TEST_F(CrosspromoManagerTest, TheHeaderIsHandedOutAsOftenAsTheSettingsSayForTheLifeOfThePlayer) {
    model->safeModel()->settings().SetInt("common.crosspromo.headers.count", 3);
    std::vector<std::string> headers;
    for (int i = 0; i < 4; ++i) {
        headers.push_back(manager->GetHeaderText());
    }
    EXPECT_EQ(headers, (std::vector<std::string>{"SEE OTHER GAMES", "SEE OTHER GAMES", "SEE OTHER GAMES", ""}));
    // The fourth call, which got no text, is not counted: four calls leave 3 stored. The count
    // lies in the preferences, so it does not depend on this manager object.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(CrosspromoManager::HeaderCountKey), 3);
}

TEST_F(CrosspromoManagerTest, IconsAreCountedInTheStatisticsAndGoOnceAnotherScreenIsOnTop) {
    run.SetUpControllers();
    run.promotion->campaigns = {{"a", 1001, "a.png"}};
    manager->TryToShowIconsAt(menu, {run.Pivot({0.5f, 0.5f})}, {}, 1);
    ASSERT_TRUE(run.Until([&] { return run.Icons().size() == 1; }));
    auto queued = [&](const std::string& id) {
        return std::count_if(stats->queued().begin(), stats->queued().end(),
                             [&](const auto& stat) { return stat->serversideId == id; });
    };
    EXPECT_EQ(queued("crosspromoShown"), 1);
    // The pivot at (0.5, 0.5) of the 1280 x 1024 screen lies at (640, 512), so the press lands on
    // the icon.
    run.Press({640, 512}, 0.05);
    ASSERT_TRUE(run.Until([&] { return queued("crosspromoClicked") == 1; }, 60));
    // An icon is still there ten frames after the click was counted, so its removal below is due
    // to the Popup and not to the tap.
    run.Frames(10);
    EXPECT_EQ(run.Icons().size(), 1u);
    machine->PushState<Popup>();
    run.Frames(2);
    EXPECT_TRUE(run.Icons().empty());
    EXPECT_EQ(manager->currentlyShowingAtType, nullptr);
}

TEST_F(CrosspromoManagerTest, APlayerWithoutAdsSeesNoIcon) {
    run.SetUpControllers();
    run.promotion->campaigns = {{"a", 1001, "a.png"}};
    model->modulesContext()->isAdsFree = true;
    manager->TryToShowIconsAt(menu, {run.Pivot({0.5f, 0.5f})}, {}, 1);
    manager->TryToShowIconAt(run.canvas, {0.5f, 0.5f});
    run.Frames(60);
    EXPECT_TRUE(run.Icons().empty());
    // Requests() looks at the promotion server only. An empty list means the player is turned away
    // before a campaign is asked for, not just before an icon is drawn.
    EXPECT_TRUE(run.promotion->Requests().empty());
}

} // namespace CrosspromoManagerTests
