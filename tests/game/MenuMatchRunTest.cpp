#include "core/events/values/FloatValue.h"
#include "core/events/values/ReferenceValue.h"
#include "core/events/registry/DataAssetsManager.h"
#include "core/managers/Manager.h"
#include "core/states/StateMachineManager.h"
#include "economy/chests/ClaimRerollableChestState.h"
#include "economy/items/Backpack.h"
#include "economy/items/Equipment.h"
#include "economy/playerinfo/PlayerInfoManager.h"
#include "multiplayer/coordinator/MultiplayerManager.h"
#include "engine/device/Application.h"
#include "engine/object/GameObject.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/GameContent.h"
#include "game/MatchAssets.h"
#include "game/scenes/MainScene.h"
#include "gameplay/content/ArenaConfig.h"
#include "gameplay/items/ItemDefinition.h"
#include "gameplay/content/GameConfig.h"
#include "gameplay/match/GameplayState.h"
#include "gameplay/match/SummaryState.h"
#include "economy/rewards/ClaimRewardsState.h"
#include "services/policy/PolicyPopupState.h"
#include "services/policy/PolicyPopupStateConnector.h"
#include "services/rankings/PlayerRankingInfo.h"
#include "tests/support/FakeGameServer.h" // PumpUntil
#include "tests/support/LocalGameServer.h"
#include "tests/game/MenuRun.h"
#include "tests/support/TestRuntime.h"
#include "ui/menu/ArenaSubstate.h"
#include "ui/menu/MenuState.h"
#include "ui/rateus/RateUsState.h"
#include "multiplayer/matchmaking/MatchmakingState.h"
#include "multiplayer/rooms/PUNWrapper.h"
#include "tools/roomserver/RoomServerThread.h"
#include "utilities/json/JSONHelper.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The game from its first start against the real game server and room server on loopback: through
// the main menu's arena tab and the matchmaking screen (no other player comes, so the bot does)
// into a match and back to the menu, where the trophies that the server's
// global ranking now holds are shown; a second start on the same data folder keeps the backpack,
// the equipped weapon and the trophies.
namespace {

using Common::Managers::Manager;
using Common::Managers::StateMachineManager;
using namespace MenuRun;

class MenuMatchRunTest : public ::testing::Test {
protected:
    std::unique_ptr<Testing::TestRuntime> Start() { return MenuRun::Start(data.path(), server, rooms); }
    static MainMenu::ArenaSubstate* ArenaTab() {
        return dynamic_cast<MainMenu::ArenaSubstate*>(Screen<MainMenu::MenuState>()->CurrentSubState());
    }
    static int ShownTrophies() {
        return std::stoi(Screen<MainMenu::MenuState>()->connector()->TrophiesCountText.Get()->text);
    }
    // The player's trophies as the server's global ranking reports them.
    int ServerTrophies() const {
        httplib::Client client("127.0.0.1", server.port());
        auto reply = client.Get("/GlobalRanking/GetScore?platform=android&gamename=" + std::string(Game::GameName) +
                                "&playerId=" + Engine::Application::deviceUniqueIdentifier());
        if (!reply || reply->status != 200) {
            ADD_FAILURE() << "the server did not answer the score";
            return -1;
        }
        return Common::Utils::JSONHelper::Deserialize<Rankings::PlayerRankingInfo>(reply->body).globalScore;
    }
    static std::vector<std::pair<std::string, int32_t>> OwnedWeapons(MainMenu::ArenaSubstate& tab) {
        auto weapons = tab.BackpackReference->As<ItemVInventory::Backpack>()->GetItemsByType(tab.WeaponType.get());
        std::sort(weapons.begin(), weapons.end());
        return weapons;
    }
    static std::vector<std::string> Equipped(MainMenu::ArenaSubstate& tab) {
        std::vector<std::string> ids;
        for (auto* item : tab.EquipmentReference->As<ItemVInventory::Equipment>()->GetEquipment()) {
            ids.push_back(item->id);
        }
        return ids;
    }

    Testing::TempFolder data;
    Testing::LocalGameServer server;
    Tools::Rooms::RoomServerThread rooms;
};

TEST_F(MenuMatchRunTest, FromTheFirstStartThroughTheArenaTabAndAMatchToTheTrophiesTheServerReports) {
    std::vector<std::pair<std::string, int32_t>> backpack;
    int trophies = 0;
    {
        auto run = Start();
        ASSERT_TRUE(ReachMenu(*run));
        MainMenu::ArenaSubstate* tab = ArenaTab();
        ASSERT_NE(tab, nullptr) << "the menu opens on the arena tab";
        EXPECT_EQ(ShownTrophies(), 0);
        EXPECT_EQ(ServerTrophies(), 0);
        backpack = OwnedWeapons(*tab);
        EXPECT_EQ(backpack, (std::vector<std::pair<std::string, int32_t>>{{"daggers", 0}, {"sword", 0}}));

        // The first arena, then its recommended weapon (the sword); right of it the daggers.
        Press(tab->connector()->StartGameButton);
        Press(tab->connector()->ArrowRight);
        ASSERT_TRUE(Pump(*run, [] { return Manager::Get<MultiplayerManager>()->CheckConnection(); }))
            << "connected to the room server";
        Press(tab->connector()->StartGameButton);
        EXPECT_TRUE(Pump(*run, [] { return Current<Multi::MatchmakingState>(); }, 5));
        ASSERT_TRUE(Pump(*run, [] { return Current<States::GameplayState>(); }));
        const auto assets = Game::MatchAssets::Find(*Manager::Get<DataAssetsManager>());
        EXPECT_EQ(assets.gameConfig->SelectedArena()->GetIndex(), 0);
        EXPECT_EQ(Equipped(*tab), std::vector<std::string>{"daggers"});

        // The player's gems of the match, worth more than the bot can draw in one match.
        ASSERT_TRUE(Pump(*run, [&] { return assets.gameTimer->Value() > 0 && assets.gameTimer->Value() < 100; }));
        assets.playerScore->SetValue(1000000);
        ASSERT_TRUE(Pump(*run, [] { return Current<SummaryState>(); }));
        Pump(*run, [] { return false; }, 200); // the bot's summary, then the result
        Press(Screen<SummaryState>()->connector()->ToMenuButton);
        // The screens queued on the way back: the after-win chest, the rewards, the rate-us popup.
        ASSERT_TRUE(BackToMenu(*run));

        // The win in the highest unlocked arena raised the trophies on the server, and the
        // rankings download after the return brought them into the header.
        ASSERT_TRUE(Pump(*run, [&] { return ShownTrophies() > 0; }));
        trophies = ShownTrophies();
        EXPECT_GE(trophies, 29) << "a win against an opponent of about as many trophies";
        EXPECT_EQ(ServerTrophies(), trophies);
        EXPECT_EQ(Manager::Get<PlayerInfoManager>()->LocalPlayerInfo.Trophies(), trophies);
        // Back in the arena step at the highest unlocked arena, nothing equipped.
        tab = ArenaTab();
        ASSERT_NE(tab, nullptr);
        EXPECT_FALSE(tab->IsArenaSelected);
        EXPECT_EQ(tab->SelectedArena, 0);
        EXPECT_TRUE(Equipped(*tab).empty());
        Pump(*run, [] { return false; }, 20);
        EXPECT_FLOAT_EQ(tab->connector()->CurrentPage()->anchoredPosition().x, 0) << "the arena page is in view";
    }

    auto next = Start();
    ASSERT_TRUE(ReachMenu(*next));
    MainMenu::ArenaSubstate* tab = ArenaTab();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(ShownTrophies(), trophies) << "the stored count before any download";
    EXPECT_EQ(OwnedWeapons(*tab), backpack);
    EXPECT_EQ(Equipped(*tab), std::vector<std::string>{"daggers"});
    Pump(*next, [] { return false; }, 40);
    EXPECT_EQ(ShownTrophies(), trophies) << "and the same after the download";
}

} // namespace
