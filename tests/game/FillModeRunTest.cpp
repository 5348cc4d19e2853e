/*
 * Drives the whole game frame by frame against a local game server and a local room server, with
 * the test ad panels standing in for the networks' ads. The fixture boots the first scene, and
 * ReachMenu clicks through the policy popup until the menu is the current state. From there each
 * test presses the buttons a player would and pumps frames until the expected state or ad panel
 * appears. An ad is recognised by its close button: while TestAdPanel::CloseButtonOf returns null
 * for a kind, the tests take that ad as not on show. Pressing that button is how a test finishes a
 * video or an interstitial.
 */
#include "ads/networks/TestAdPanel.h"
#include "core/events/registry/DataAssetsManager.h"
#include "core/managers/Manager.h"
#include "core/states/CanvasManager.h"
#include "core/states/StateMachineManager.h"
#include "core/states/WaitingCover.h"
#include "economy/chests/Chest.h"
#include "economy/chests/ChestManager.h"
#include "economy/chests/ChestSlotRepresentation.h"
#include "engine/object/GameObject.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/GameContent.h"
#include "game/MatchAssets.h"
#include "gameplay/match/GameplayState.h"
#include "gameplay/match/SummaryState.h"
#include "multiplayer/coordinator/MultiplayerManager.h"
#include "tools/roomserver/RoomServerThread.h"
#include "ui/menu/ArenaSubstate.h"
#include "core/events/values/FloatValue.h"
#include "game/scenes/EconomyContent.h"
#include "services/policy/PolicyPopupState.h"
#include "services/policy/PolicyPopupStateConnector.h"
#include "tests/support/FakeGameServer.h" // PumpUntil
#include "tests/support/LocalGameServer.h"
#include "tests/support/TestRuntime.h"
#include "ui/menu/ChestsSubstate.h"
#include "ui/menu/MenuState.h"
#include "ui/menu/MenuStateConnector.h"
#include "ui/popups/DefaultUniversalPopup.h"
#include "ui/popups/UniversalPopupState.h"
#include "utilities/extensions/TransformExtensions.h"

#include <gtest/gtest.h>

// The game against the real game server on loopback (which configures the ads as a deployment
// would) with the local ad networks' fill mode on: the test banner over the menu, whose marked
// layouts make room for it, and a chest speed-up paid by a test rewarded video.
namespace {

using Common::Managers::Manager;
using Common::Managers::StateMachineManager;
using Common::Managers::TestAdPanel;

// The waits are bounded by frame counts, so a step that never happens fails its assertion instead
// of hanging the run.
class FillModeRunTest : public ::testing::Test {
protected:
    // The servers are members and so already constructed here, which is why their address and port
    // can go into the configuration. The runtime is created in the body, once that configuration
    // is complete, and before the content is registered and the boot scene loaded.
    FillModeRunTest() {
        Engine::RuntimeConfig config;
        config.device.persistentDataPath = data.path();
        config.serverUrl = server.BaseUrl();
        config.roomServer = "127.0.0.1:" + std::to_string(rooms.port());
        run = std::make_unique<Testing::TestRuntime>(config);
        Game::RegisterGameContent({.adFill = true});
        Engine::SceneManager::LoadScene(Engine::SceneManager::NameOfBuildIndex(0));
    }
    static StateMachineManager* Machine() { return Engine::FindObjectOfType<StateMachineManager>(); }
    // Usable from the very first frame: while the boot scene has not yet produced a machine, or
    // the machine has no state, the answer is false instead of a null access.
    template <class T> static bool Current() {
        StateMachineManager* machine = Machine();
        return machine && machine->currentState() && machine->IsCurrentStateA<T>();
    }
    // Has no null check on the machine, so call it after Current or ReachMenu has shown that the
    // machine exists.
    template <class T> static T* Screen() { return Machine()->GetStateInstance<T>(); }
    // The assertion on a missing button leaves this helper but not the calling test, which goes on
    // to its next line with the failure recorded.
    static void Press(Engine::Button* button) {
        ASSERT_NE(button, nullptr);
        button->onClick.Invoke();
    }
    // Returns whether the condition was met within the frame limit. A condition that is always
    // false turns this into a plain wait: with a limit of 20, it runs 20 frames at a step of 0.05,
    // and the result is ignored.
    bool Pump(const std::function<bool()>& done, int maxFrames = 5000) {
        return Testing::PumpUntil(*run, done, maxFrames, 0.05);
    }
    // The popup is dismissed inside the condition itself, so the same pump covers boot, popup and
    // menu.
    bool ReachMenu() {
        return Pump([] {
            if (Current<States::PolicyPopupState>()) {
                Screen<States::PolicyPopupState>()->connector()->rightButton.Get()->onClick.Invoke();
            }
            return Current<MainMenu::MenuState>();
        });
    }

    // Declaration order matters: members are destroyed in reverse, so the runtime goes first,
    // while the servers it talks to and its data folder still exist.
    Testing::TempFolder data;
    Testing::LocalGameServer server;
    Tools::Rooms::RoomServerThread rooms;
    std::unique_ptr<Testing::TestRuntime> run;
};

TEST_F(FillModeRunTest, TheMenuMakesRoomForTheTestBannerAndAChestSpeedUpIsPaidByATestRewardedVideo) {
    ASSERT_TRUE(ReachMenu());
    ASSERT_TRUE(Pump([] { return TestAdPanel::CloseButtonOf(TestAdPanel::Kind::Banner) != nullptr; }))
        << "the menu shows the banner the server allows";
    Pump([] { return false; }, 20); // the layout follows within half a second
    // The close button is a child of the banner's panel, so its parent gives the area the layout
    // has to leave free.
    const Engine::GameObject* banner = TestAdPanel::CloseButtonOf(TestAdPanel::Kind::Banner)->gameObject()->parent();
    const Engine::Rect bannerBounds = Engine::GetRectTransform(banner)->WorldBounds();
    auto* menu = Screen<MainMenu::MenuState>();
    Engine::Transform* headerTransform =
        Common::Utils::TransformExtensions::FindChildRecursively(menu->connector()->gameObject()->transform(), "Header");
    ASSERT_NE(headerTransform, nullptr);
    const Engine::GameObject* header = &headerTransform->GetGameObject();
    const Engine::Rect headerBounds = Engine::GetRectTransform(header)->WorldBounds();
    // A banner without height would let the header stay at the top and still meet the next check.
    EXPECT_GT(bannerBounds.height, 0);
    // The banner's y is its lower edge and yMax the header's upper edge, so the two must meet
    // within half a unit.
    EXPECT_NEAR(headerBounds.yMax(), bannerBounds.y, 0.5f) << "the header right below the banner";

    // A chest opening in the first slot, and the chests tab.
    auto* registry = Manager::Get<DataAssetsManager>();
    auto chests = registry->GetAssetsFromCategory<Chests::Chest>(Game::ChestsCategory);
    ASSERT_TRUE(chests && !chests->empty());
    auto* chestManager = Manager::Get<Chests::ChestManager>();
    ASSERT_TRUE(chestManager->TryAddChest(chests->front(), true));
    // This pointer is kept to the end of the test, since the speed-up is read from the slot's own
    // flag.
    auto slot = chestManager->NormalChestSlots().at(0);
    ASSERT_TRUE(chestManager->TryStartOpeningChest(*slot, false));
    menu->PushState<MainMenu::ChestsSubstate>(false);
    ASSERT_TRUE(Pump([] { return Screen<MainMenu::MenuState>()->IsCurrentSubStateA<MainMenu::ChestsSubstate>(); }));
    // Taken after the switch is confirmed, because the cast gives null while another substate is
    // current.
    auto* tab = dynamic_cast<MainMenu::ChestsSubstate*>(menu->CurrentSubState());
    Pump([] { return false; }, 20);
    Chests::ChestSlotRepresentation* view = tab->slotsParents.at(0).Get();
    ASSERT_NE(view, nullptr);

    // Speed up: the offer, then the ad.
    Press(view->chestButton.Get());
    ASSERT_TRUE(Pump([] { return Current<States::UniversalPopupState>(); }, 20));
    Press(Screen<States::UniversalPopupState>()->GetPopup()->GetActionButton("ConfirmButton"));
    ASSERT_TRUE(Pump([] { return TestAdPanel::CloseButtonOf(TestAdPanel::Kind::RewardedVideo) != nullptr; }, 20));
    auto* cover = Manager::Get<Common::Managers::CanvasManager>()->background.Get()->GetComponent<Common::Managers::WaitingCover>();
    EXPECT_TRUE(cover->covering()) << "the game waits for the ad";
    // Showing the video must not pay yet; the flag may turn true after the close button is
    // pressed.
    EXPECT_FALSE(slot->wasSpeeded);
    Press(TestAdPanel::CloseButtonOf(TestAdPanel::Kind::RewardedVideo));
    ASSERT_TRUE(Pump([&] { return slot->wasSpeeded; }, 20)) << "closing the video pays the speed-up";
    EXPECT_TRUE(Pump([] { return !Current<States::UniversalPopupState>(); }, 20));
    Pump([] { return false; }, 2);
    EXPECT_FALSE(cover->covering());
}

// The gate of the "lose" context lets the summary of a match that was not won show the test
// interstitial over it until its close button is tapped.
TEST_F(FillModeRunTest, ALostMatchEndsWithTheLoseInterstitialOverTheSummary) {
    ASSERT_TRUE(ReachMenu());
    auto* tab = dynamic_cast<MainMenu::ArenaSubstate*>(Screen<MainMenu::MenuState>()->CurrentSubState());
    ASSERT_NE(tab, nullptr);
    // The first press leads to a connection, which the test waits for; the second press then
    // starts the search for an opponent.
    Press(tab->connector()->StartGameButton.Get());
    ASSERT_TRUE(Pump([] { return Manager::Get<MultiplayerManager>()->CheckConnection(); }));
    Press(tab->connector()->StartGameButton.Get());
    ASSERT_TRUE(Pump([] { return Current<States::GameplayState>(); })) << "the bot after the search";
    const auto assets = Game::MatchAssets::Find(*Manager::Get<DataAssetsManager>());
    // Both bounds are strict, so neither a timer still at 0 nor one at its full 120 s passes. The
    // match is really counting down before the test overwrites its score and timer.
    ASSERT_TRUE(Pump([&] { return assets.gameTimer->Value() > 0 && assets.gameTimer->Value() < 119; }));
    // The rest of the match in a second, the bot ahead.
    assets.opponentScore->SetValue(1000);
    assets.gameTimer->SetValue(1);
    ASSERT_TRUE(Pump([] { return Current<SummaryState>(); }));
    ASSERT_TRUE(Pump([] { return TestAdPanel::CloseButtonOf(TestAdPanel::Kind::Interstitial) != nullptr; }, 400));
    // The interstitial lies over the summary and does not replace it as the current state.
    EXPECT_TRUE(Current<SummaryState>());
    Press(TestAdPanel::CloseButtonOf(TestAdPanel::Kind::Interstitial));
    Pump([] { return false; }, 2);
    EXPECT_EQ(TestAdPanel::CloseButtonOf(TestAdPanel::Kind::Interstitial), nullptr);
}

} // namespace
