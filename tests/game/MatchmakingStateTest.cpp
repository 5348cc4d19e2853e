#include "multiplayer/matchmaking/MatchmakingState.h"

#include "core/events/payloads/MultiplayerEvents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "multiplayer/coordinator/MultiplayerManager.h"
#include "multiplayer/rooms/PUNWrapper.h"
#include "tests/game/MatchTesting.h"
#include "tools/roomserver/RoomServerThread.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using MatchTesting::Bus;
using MatchTesting::MainSceneMatch;
using MatchTesting::Manager;
using Multi::MatchmakingState;

MatchmakingState* Screen(MainSceneMatch& game) {
    return game.machine->GetStateInstance<MatchmakingState>();
}

std::string OpponentNickname(MainSceneMatch& game) {
    auto* connector = Screen(game)->connector();
    return connector ? connector->Opponent.Nickname.Get()->text : std::string();
}

// A frame of the game, then a wait of at most 1 ms for what the room server sent.
void NetworkFrame(MainSceneMatch& game) {
    game.Frame();
    Engine::FindObjectOfType<Multi::PUNWrapper>()->client().WaitForProgress(0.001);
}

// Network frames until the room transport has connected (at most 2,000 of them).
void WaitForConnection(MainSceneMatch& game) {
    auto* coordinator = Manager::Get<MultiplayerManager>();
    for (int i = 0; i < 2000 && !coordinator->CheckConnection(); ++i) {
        NetworkFrame(game);
    }
}

// Notes the payloads of the given types raised on the game's bus, by type name.
std::vector<std::string>& Noted(const std::vector<const Engine::Type*>& types) {
    static std::vector<std::string> noted;
    noted.clear();
    for (const auto* type : types) {
        Bus::Instance().RegisterForEvent(
            *type, UEM::EventCallback::FromLambda([](const UEM::EventContext& c) { noted.push_back(c.Type().Name()); }),
            Bus::EventLifeTime::All, Bus::ListenerLifeTime::Game);
    }
    return noted;
}

// A player alone in the arena's rooms: made-up opponents change every 5 frames, the bot takes over
// 8 s after the screen opened and joins 0.1 s later, and the match opens 2 s after that.
TEST(MatchmakingStateTest, ALoneSearcherSeesMadeUpOpponentsThenMeetsTheBotAndTheMatchOpens) {
    Tools::Rooms::RoomServerThread server;
    MainSceneMatch game("127.0.0.1:" + std::to_string(server.port()));
    auto* coordinator = Manager::Get<MultiplayerManager>();
    WaitForConnection(game);
    ASSERT_TRUE(coordinator->CheckConnection()) << "the room transport connected";
    Testing::LogCapture log;
    auto& noted = Noted({&Engine::Type::Of<Events::JoinedRoomEvent>(), &Engine::Type::Of<Events::LeftRoomEvent>()});

    game.assets.gameConfig->_SelectedArena =
        game.registry->GetAssetsFromCategory<ArenaConfig>(ArenaConfig::CategoryName)->at(0);
    game.machine->PushState<MatchmakingState>();
    game.Frame();
    const double opened = Engine::Time::timeAsDouble();
    ASSERT_TRUE(game.IsCurrent<MatchmakingState>());
    EXPECT_EQ(Screen(game)->connector()->Player.WeaponLevel.Get()->text, "LVL 1") << "level 0 counts from 1";

    std::vector<std::string> previews;
    double botTookOver = -1;
    double botMet = -1;
    while (!game.IsCurrent<States::GameplayState>() && Engine::Time::timeAsDouble() - opened < 12) {
        NetworkFrame(game);
        const std::string shown = OpponentNickname(game);
        if (shown.starts_with("Player ")) {
            botMet = botMet < 0 ? Engine::Time::timeAsDouble() : botMet;
        } else if (botMet < 0 && Engine::Time::timeAsDouble() - opened < 1) {
            previews.push_back(shown);
        }
        if (botTookOver < 0 && log.Contains(Engine::LogLevel::Error, "Changing to bot")) {
            botTookOver = Engine::Time::timeAsDouble();
        }
    }
    ASSERT_TRUE(game.IsCurrent<States::GameplayState>());
    const double matchOpened = Engine::Time::timeAsDouble();
    // The nicknames of the preview come from the whole list, a new card every 5 frames.
    const auto& names = coordinator->NickNames;
    EXPECT_TRUE(std::ranges::all_of(previews, [&](const std::string& n) { return std::ranges::count(names, n) == 1; }));
    EXPECT_EQ(Screen(game)->RandomOpponentInfo, Engine::RoutineHandle{}) << "the preview stopped for good";
    EXPECT_NEAR(botTookOver - opened, 8, 0.05);
    EXPECT_NEAR(botMet - opened, 8.1, 0.05);
    EXPECT_NEAR(matchOpened - botMet, 2, 0.05);
    // The room service's lone room was left when the bot took over.
    ASSERT_GE(noted.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(noted.begin(), noted.begin() + 3),
              (std::vector<std::string>{"JoinedRoomEvent", "LeftRoomEvent", "JoinedRoomEvent"}));
}

// The ways back to the menu while searching: the cancel button (no message), the opponent leaving
// and the connection dropping (each with its message); the local player's own departure is not one.
TEST(MatchmakingStateTest, CancelDepartureAndDisconnectionReturnToTheMenu) {
    struct Case {
        const char* what;
        std::function<void(MainSceneMatch&)> act;
        bool backToMenu;
        std::string toast;
    };
    const std::vector<Case> cases = {
        {"cancel", [](MainSceneMatch& game) { Screen(game)->connector()->CancelButton.Get()->onClick.Invoke(); }, true, ""},
        {"opponent left",
         [](MainSceneMatch&) { MainSceneMatch::Raise<Events::LeftRoomEvent>(std::make_shared<const Events::LeftRoomEvent>(false)); },
         true, "YOUR OPPONENT HAS LEFT THE MATCH"},
        {"connection lost", [](MainSceneMatch&) { MainSceneMatch::Raise<Events::DisconnectedEvent>(); }, true,
         "YOU ARE DISCONNECTED. PLEASE CHECK YOUR INTERNET CONNECTION"},
        {"this player left",
         [](MainSceneMatch&) { MainSceneMatch::Raise<Events::LeftRoomEvent>(std::make_shared<const Events::LeftRoomEvent>(true)); },
         false, ""},
    };
    // Searching on a room server of its own, so that leaving is a disconnection the transport reports.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Tools::Rooms::RoomServerThread server;
        MainSceneMatch game("127.0.0.1:" + std::to_string(server.port()));
        auto* coordinator = Manager::Get<MultiplayerManager>();
        WaitForConnection(game);
        ASSERT_TRUE(coordinator->CheckConnection()) << "the room transport connected";
        auto& noted = Noted({&Engine::Type::Of<Events::StopRoomSearchEvent>()});
        game.machine->PushState<MatchmakingState>();
        for (int i = 0; i < 10; ++i) {
            NetworkFrame(game);
        }
        c.act(game);
        for (int i = 0; i < 3; ++i) {
            NetworkFrame(game);
        }
        EXPECT_EQ(game.IsCurrent<MainMenu::MenuState>(), c.backToMenu);
        EXPECT_EQ(game.Toast(), c.toast);
        EXPECT_EQ(noted.size(), std::string(c.what) == "cancel" ? 1u : 0u) << "only the cancel stops the search";
    }
}

// An opponent found 7 s into the search: the 2-s wait runs past the 8-s mark, yet the bot never takes
// over and exactly one match opens.
TEST(MatchmakingStateTest, AnOpponentFoundJustBeforeTheBotsTurnOpensExactlyOneMatch) {
    MainSceneMatch game;
    Testing::LogCapture log;
    int gameplayStarts = 0;
    game.machine->PushState<MatchmakingState>();
    game.Run(7);
    game.assets.opponentFounded->RaiseEvent();
    game.Run(4);
    for (const auto& line : log.lines()) {
        gameplayStarts += line.text == "Screen started: States.GameplayState" ? 1 : 0;
    }
    EXPECT_EQ(gameplayStarts, 1);
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, "Changing to bot"));
}

} // namespace
