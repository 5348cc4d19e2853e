#include "core/events/registry/DataAssetsManager.h"
#include "core/events/values/FloatValue.h"
#include "core/managers/Manager.h"
#include "core/states/StateMachineManager.h"
#include "economy/chests/ChestManager.h"
#include "economy/chests/ClaimRerollableChestState.h"
#include "economy/currencies/CurrencyBalances.h"
#include "economy/rewards/ClaimRewardsState.h"
#include "engine/device/Application.h"
#include "engine/object/GameObject.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/GameContent.h"
#include "game/MatchAssets.h"
#include "game/scenes/MainScene.h"
#include "gameplay/match/GameplayState.h"
#include "gameplay/match/SummaryState.h"
#include "multiplayer/coordinator/MultiplayerManager.h"
#include "multiplayer/matchmaking/MatchmakingState.h"
#include "multiplayer/rooms/PUNWrapper.h"
#include "services/policy/PolicyPopupState.h"
#include "services/policy/PolicyPopupStateConnector.h"
#include "services/rankings/RankingPlayerInfoElement.h"
#include "services/rankings/RankingRewardsState.h"
#include "services/rankings/RankingsManager.h"
#include "tests/game/MenuRun.h"
#include "tests/support/LocalGameServer.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestRuntime.h"
#include "tools/gameserver/GameServer.h"
#include "tools/roomserver/RoomServerThread.h"
#include "ui/menu/ArenaSubstate.h"
#include "ui/menu/ChangeNicknameState.h"
#include "ui/menu/MenuState.h"
#include "ui/menu/RankingsSubstate.h"
#include "ui/menu/TabElementButton.h"
#include "ui/rateus/RateUsState.h"
#include "utilities/json/JsonReader.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <httplib.h>
#include <memory>
#include <string>
#include <vector>

// Two players, each with a data folder of their own, against the real game server on loopback with
// a daily ranking of ten minutes: both play a match against the bot through the menu and set their
// nicknames, the rankings tab lists them in order with their nicknames, the period ends, and each
// inbox brings its result, which the ranking-over screen grants once on the rankings tab; a start
// after that, also one after a kill right after the grant, grants nothing more.
namespace RankingPeriodEndTests {

using Common::Managers::Manager;
using MenuRun::Current;
using MenuRun::Press;
using MenuRun::Pump;
using MenuRun::Screen;

constexpr int64_t DailyPeriod = 600;

// The server's own settings with a daily ranking of DailyPeriod seconds.
std::filesystem::path ShortPeriodSettings(const Testing::TempFolder& folder) {
    const std::filesystem::path shipped = Tools::GameServer::ServerOptions::DefaultSettingsFile();
    std::ifstream in(shipped);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Common::Utils::Json settings = Common::Utils::ParseJson(text);
    settings["translationsFolder"] =
        (shipped.parent_path() / settings["translationsFolder"].get<std::string>())
            .lexically_normal()
            .string();
    for (auto& ranking : settings["rankings"]) {
        if (ranking["controller"] == "DailyRanking") {
            ranking["periodSeconds"] = DailyPeriod;
            ranking["periodOffsetSeconds"] = 0;
        }
    }
    const std::filesystem::path file = folder.path() / "settings.json";
    std::ofstream(file) << settings.dump(2);
    return file;
}

class RankingPeriodEndTest : public ::testing::Test {
protected:
    std::unique_ptr<Testing::TestRuntime> Start(const Testing::TempFolder& data) {
        return MenuRun::Start(data.path(), server, rooms);
    }
    static MainMenu::MenuState* Menu() { return Screen<MainMenu::MenuState>(); }
    // Steps until the menu is on top, accepting the data-protection page and closing the
    // screens queued over the menu (chests bought by a reward, the rate-us popup).
    static bool ReachMenu(Testing::TestRuntime& run) {
        return Pump(run, [] {
            if (Current<States::PolicyPopupState>()) {
                Press(Screen<States::PolicyPopupState>()->connector()->rightButton);
            } else if (Current<States::ClaimRewardsState>()) {
                Press(Screen<States::ClaimRewardsState>()->connector()->returnButton);
            } else if (Current<States::ClaimRerollableChestState>()) {
                Press(Screen<States::ClaimRerollableChestState>()->connector()->claimButton);
            } else if (Current<Common::GameUI::RateUsState>()) {
                Press(Screen<Common::GameUI::RateUsState>()->connector()->returnButton);
            }
            return Current<MainMenu::MenuState>();
        });
    }
    // ReachMenu, then on until the chests that rewards queued are opened and claimed.
    static bool Settle(Testing::TestRuntime& run) {
        return ReachMenu(run) && Pump(run, [&] {
                   const auto* chests = Manager::Get<Chests::ChestManager>();
                   return ReachMenu(run) && !chests->MultipleChestOpening && chests->ChestsToOpen().empty();
               });
    }
    // Through the menu's pencil and the nickname popup.
    static void SetNickname(Testing::TestRuntime& run, const std::string& nickname) {
        Press(Menu()->connector()->editNicknameButton);
        ASSERT_TRUE(Pump(
            run, [] { return Current<MainMenu::ChangeNicknameState>(); }, 10));
        Screen<MainMenu::ChangeNicknameState>()->connector()->NicknameInput()->SetText(nickname);
        Press(Screen<MainMenu::ChangeNicknameState>()->connector()->okButton);
        ASSERT_TRUE(ReachMenu(run));
    }
    // A match on the first arena against the bot, won or lost by the player's score.
    static void PlayAgainstTheBot(Testing::TestRuntime& run, bool win) {
        auto* arena = dynamic_cast<MainMenu::ArenaSubstate*>(Menu()->CurrentSubState());
        ASSERT_NE(arena, nullptr);
        Press(arena->connector()->StartGameButton);
        ASSERT_TRUE(Pump(run, [] { return Manager::Get<MultiplayerManager>()->CheckConnection(); }));
        Press(arena->connector()->StartGameButton);
        ASSERT_TRUE(Pump(run, [] { return Current<States::GameplayState>(); }));
        const auto assets = Game::MatchAssets::Find(*Manager::Get<DataAssetsManager>());
        ASSERT_TRUE(
            Pump(run, [&] { return assets.gameTimer->Value() > 0 && assets.gameTimer->Value() < 100; }));
        assets.playerScore->SetValue(win ? 1000000 : 0);
        ASSERT_TRUE(Pump(run, [] { return Current<SummaryState>(); }));
        Pump(
            run, [] { return false; }, 200);
        Press(Screen<SummaryState>()->connector()->ToMenuButton);
        ASSERT_TRUE(ReachMenu(run));
    }
    static MainMenu::RankingsSubstate* OpenRankings(Testing::TestRuntime& run) {
        Menu()->PushState<MainMenu::RankingsSubstate>(true);
        auto* tab = dynamic_cast<MainMenu::RankingsSubstate*>(Menu()->CurrentSubState());
        EXPECT_NE(tab, nullptr);
        EXPECT_TRUE(Pump(run, [&] { return !tab->connector()->throbberObjects[0].Get()->activeSelf(); }));
        Pump(
            run, [] { return false; }, 20); // every row revealed
        return tab;
    }
    static std::vector<std::string> Rows(MainMenu::RankingsSubstate& tab) {
        std::vector<std::string> rows;
        for (const auto& bar : tab.connector()->playerBarsPool) {
            if (bar && bar.Get()->gameObject()->activeInHierarchy()) {
                rows.push_back(bar.Get()->playerName.Get()->text + " " + bar.Get()->points.Get()->text);
            }
        }
        return rows;
    }
    static Gameplay::CurrencyBalances Balances() { return Gameplay::CurrencyBalances::Current(); }
    std::vector<std::string> Inbox(const std::string& playerId) const {
        httplib::Client client("127.0.0.1", server.port());
        auto reply =
            client.Get("/Inbox/ReceiveMessages?platform=android&gamename=" + std::string(Game::GameName) +
                       "&playerId=" + playerId);
        EXPECT_TRUE(reply && reply->status == 200);
        if (!reply) {
            return {};
        }
        return Common::Utils::ParseJson(reply->body).template get<std::vector<std::string>>();
    }
    // Steps a few seconds in the menu, long enough for the inbox's first poll and its screen.
    static void Linger(Testing::TestRuntime& run) {
        Pump(
            run, [] { return false; }, 60);
    }

    Testing::TempFolder serverFolder;
    Testing::LocalGameServer server{{.settingsFile = ShortPeriodSettings(serverFolder)}};
    Tools::Rooms::RoomServerThread rooms;
    Testing::TempFolder ann;
    Testing::TempFolder ben;
};

TEST_F(RankingPeriodEndTest, TwoPlayersRankedByNameTheirResultsGrantedOnceFromTheInbox) {
    std::string annId;
    std::string benId;
    {
        auto run = Start(ann);
        ASSERT_TRUE(ReachMenu(*run));
        annId = Engine::Application::deviceUniqueIdentifier();
        SetNickname(*run, "Ann <i>{0}</i>");
        PlayAgainstTheBot(*run, true);
    }
    {
        auto run = Start(ben);
        ASSERT_TRUE(ReachMenu(*run));
        benId = Engine::Application::deviceUniqueIdentifier();
        SetNickname(*run, "Ben");
        PlayAgainstTheBot(*run, false);
        // Both played the first arena (10 daily points each; Ann first, who reached them first);
        // only Ann's win brought trophies.
        MainMenu::RankingsSubstate* tab = OpenRankings(*run);
        EXPECT_EQ(Rows(*tab), (std::vector<std::string>{"ANN <I>{0}</I> 10", "BEN 10"}));
        Press(tab->connector()->changeRankingButton);
        ASSERT_TRUE(Pump(*run, [&] { return !tab->connector()->throbberObjects[0].Get()->activeSelf(); }));
        Pump(
            *run, [] { return false; }, 20);
        ASSERT_EQ(Rows(*tab).size(), 2u);
        EXPECT_EQ(Rows(*tab)[0].rfind("ANN <I>{0}</I> ", 0), 0u) << Rows(*tab)[0];
        EXPECT_EQ(Rows(*tab)[1], "BEN 0");
    }
    ASSERT_NE(annId, benId);

    server.AdvanceTime(DailyPeriod);
    // Ben: the result waits on the arena tab (the rankings tab is marked), shows on the rankings tab
    // and its rewards (the second place's bundle: 30 gems, a silver chest, 600 coins) are granted
    // once; the server's inbox is then empty.
    Gameplay::CurrencyBalances benAfter;
    {
        auto run = Start(ben);
        ASSERT_TRUE(ReachMenu(*run));
        auto* rankings = Screen<MainMenu::RankingsSubstate>();
        ASSERT_TRUE(Pump(*run, [&] { return rankings->ShowExclamationMark(); })) << "the result came";
        Linger(*run);
        EXPECT_FALSE(Current<Rankings::RankingRewardsState>()) << "not over the arena tab";
        const auto before = Balances();
        Menu()->PushState<MainMenu::RankingsSubstate>(true);
        ASSERT_TRUE(Pump(
            *run, [] { return Current<Rankings::RankingRewardsState>(); }, 10));
        auto* over = Screen<Rankings::RankingRewardsState>();
        EXPECT_EQ(over->connector()->TitleText()->text,
                  "DAILY RANKING OVER!\nRANK REACHED: 2\nYOUR REWARDS:");
        Press(over->connector()->returnButton);
        const auto granted = Balances();
        EXPECT_EQ(granted.hard - before.hard, 30);
        EXPECT_EQ(granted.soft - before.soft, 600);
        EXPECT_EQ(Manager::Get<Chests::ChestManager>()->ChestsToOpen().size(), 1u) << "the silver chest";
        ASSERT_TRUE(Settle(*run));
        benAfter = Balances();
        EXPECT_TRUE(Pump(*run, [&] { return Inbox(benId).empty(); }));
    }
    {
        auto run = Start(ben);
        ASSERT_TRUE(Settle(*run));
        Menu()->PushState<MainMenu::RankingsSubstate>(true);
        Linger(*run);
        EXPECT_FALSE(Current<Rankings::RankingRewardsState>());
        EXPECT_EQ(Balances().hard, benAfter.hard);
        EXPECT_EQ(Balances().soft, benAfter.soft);
    }

    // Ann: killed right after the grant, before the server heard of it; the result comes again at
    // the next start and is recognised, confirmed and not granted again.
    Gameplay::CurrencyBalances annAfter;
    {
        auto run = Start(ann);
        ASSERT_TRUE(ReachMenu(*run));
        Menu()->PushState<MainMenu::RankingsSubstate>(true);
        ASSERT_TRUE(Pump(*run, [] { return Current<Rankings::RankingRewardsState>(); }));
        const auto before = Balances();
        Press(Screen<Rankings::RankingRewardsState>()->connector()->returnButton);
        EXPECT_EQ(Balances().hard - before.hard, 50) << "the first place's bundle";
        EXPECT_EQ(Manager::Get<Chests::ChestManager>()->ChestsToOpen().size(), 1u) << "the golden chest";
        EXPECT_EQ(Inbox(annId).size(), 1u) << "not confirmed yet";
        // No further frame: the run ends here as a killed one would, its grant on disk.
    }
    {
        // The golden chest waiting in the opening queue opens at this start; the result comes again
        // and is only confirmed.
        auto run = Start(ann);
        ASSERT_TRUE(Settle(*run));
        EXPECT_TRUE(Pump(*run, [&] { return Inbox(annId).empty(); }));
        annAfter = Balances();
        Menu()->PushState<MainMenu::RankingsSubstate>(true);
        Linger(*run);
        EXPECT_FALSE(Current<Rankings::RankingRewardsState>());
        EXPECT_EQ(Balances().hard, annAfter.hard);
        EXPECT_EQ(Balances().soft, annAfter.soft);
    }
}

} // namespace RankingPeriodEndTests
