/*
 * Plays whole matches between two complete games, so matchmaking, score exchange and the final
 * result are checked over a real connection. A test drives both games through one loop that gives
 * each a frame in turn and then checks a condition. Everything that looks up managers, scene
 * objects or the event bus first makes the game in question current, because those lookups take no
 * game as an argument. The usual order is to connect, search, wait for play, change a score and
 * wait for the summaries.
 */
#include "core/events/payloads/MultiplayerEvents.h"
#include "core/events/values/FloatValue.h"
#include "economy/playerinfo/PlayerInfoManager.h"
#include "gameplay/match/SummaryState.h"
#include "multiplayer/coordinator/MultiplayerManager.h"
#include "multiplayer/matchmaking/MatchmakingState.h"
#include "multiplayer/rooms/PUNWrapper.h"
#include "tests/game/MatchTesting.h"
#include "tools/roomserver/RoomServerThread.h"

#include <gtest/gtest.h>

namespace {

using MatchTesting::Bus;
using MatchTesting::MainSceneMatch;
using MatchTesting::Manager;

// Two games side by side in one process, each in its own runtime on its own manual clock, meeting
// through a room server on loopback: they step a frame each in turn, waiting for the network
// between frames.
class TwoPlayersMatchTest : public ::testing::Test {
protected:
    std::string Address() const { return "127.0.0.1:" + std::to_string(server.port()); }

    // The guard lives until f has returned, so lookups inside f reach this game. The plain auto
    // return type yields a copy, which lets a nickname or game id outlive the scope.
    template <class F> auto In(MainSceneMatch& game, F&& f) {
        auto current = game.test.MakeCurrent();
        return f();
    }

    Multi::PUNWrapper* Transport(MainSceneMatch& game) {
        return In(game, [] { return Engine::FindObjectOfType<Multi::PUNWrapper>(); });
    }

    // The limit counts game seconds on Alice's clock, which serves for both because each round
    // gives both games the same frame length. A limit of 1 is about 25 rounds of 0.04 s. The
    // condition is checked after both frames and outside In, so it must make a game current itself
    // where it needs one.
    bool Step(const std::function<bool()>& done, double limitGameSeconds) {
        const double end = alice.test.clock().Seconds() + limitGameSeconds;
        while (alice.test.clock().Seconds() < end) {
            alice.Frame(frame);
            bob.Frame(frame);
            if (done()) {
                return true;
            }
            // Game time is manual but the room server works in real time: without these waits the
            // loop could use up its limit before a message has crossed the loopback.
            Transport(alice)->client().WaitForProgress(0.001);
            Transport(bob)->client().WaitForProgress(0.001);
        }
        return false;
    }

    // The nickname and the arena are set before the state is pushed, so matchmaking starts with
    // both in place. The arena is a position in the registry's category list.
    void Search(MainSceneMatch& game, const std::string& nickname, int arena) {
        In(game, [&] {
            Manager::Get<MultiplayerManager>()->SetPlayerNickname(nickname);
            game.assets.gameConfig->_SelectedArena =
                game.registry->GetAssetsFromCategory<ArenaConfig>(ArenaConfig::CategoryName)->at(static_cast<size_t>(arena));
            game.machine->PushState<Multi::MatchmakingState>();
            return 0;
        });
    }

    SummaryState* Summary(MainSceneMatch& game) { return game.machine->GetStateInstance<SummaryState>(); }

    static constexpr double frame = 0.04;
    // Declared before the games because their initialisers ask it for its port. Destruction runs
    // in reverse, so both games are gone before the server stops.
    Tools::Rooms::RoomServerThread server;
    MainSceneMatch alice{Address()};
    MainSceneMatch bob{Address()};
};

// They meet in the same arena, trade cards, see each other's scores during the match, trade their
// summaries and both reach the summary with mirrored results.
TEST_F(TwoPlayersMatchTest, TwoPlayersOfOneArenaPlayAWholeMatchAgainstEachOther) {
    ASSERT_TRUE(Step([&] { return Transport(alice)->IsConnected() && Transport(bob)->IsConnected(); }, 5));
    Search(alice, "Alice", 1);
    // Alice must already be in a room when Bob starts, so that his search has one to find.
    ASSERT_TRUE(Step([&] { return Transport(alice)->client().room() != nullptr; }, 5));
    Search(bob, "Bob", 1);

    ASSERT_TRUE(Step([&] { return alice.IsCurrent<States::GameplayState>() && bob.IsCurrent<States::GameplayState>(); }, 4));
    EXPECT_EQ(In(alice, [] { return Manager::Get<MultiplayerManager>()->OpponentNickname(); }), "Bob");
    EXPECT_EQ(In(bob, [] { return Manager::Get<MultiplayerManager>()->OpponentNickname(); }), "Alice");
    // The id begins with the first player's nickname in capitals, and Bob must hold the same one.
    const std::string gameId = In(alice, [] { return Manager::Get<MultiplayerManager>()->GameID(); });
    EXPECT_TRUE(gameId.starts_with("ALICE"));
    EXPECT_EQ(In(bob, [] { return Manager::Get<MultiplayerManager>()->GameID(); }), gameId);
    EXPECT_TRUE(In(bob, [] { return Manager::Get<PlayerInfoManager>()->OpponentInfo.has_value(); })) << "cards traded";

    ASSERT_TRUE(Step([&] { return !alice.starts.empty() && !bob.starts.empty(); }, 10)) << "both counted down";
    // Alice scores 50 points.
    In(alice, [&] {
        alice.assets.playerScore->SetValue(50);
        return 0;
    });
    // Each game has its own score assets, so the 50 can reach Bob's copy only through the
    // connection.
    ASSERT_TRUE(Step([&] { return bob.assets.opponentScore->Value() == 50; }, 1)) << "Bob sees Alice's score";

    // Nothing here ends the match early; the limit has to cover its full length.
    ASSERT_TRUE(Step([&] { return alice.IsCurrent<SummaryState>() && bob.IsCurrent<SummaryState>(); }, 130));
    // Being in the summary is not enough: the result fields are read once both sides have raised
    // the end. The score stands at 50 to nothing, so one side wins and neither sees a tie.
    ASSERT_TRUE(Step([&] { return Summary(alice)->raisedEnd && Summary(bob)->raisedEnd; }, 8));
    EXPECT_TRUE(Summary(alice)->settedOpponent && Summary(bob)->settedOpponent) << "both summaries went over";
    EXPECT_TRUE(Summary(alice)->gameWon);
    EXPECT_FALSE(Summary(bob)->gameWon);
    EXPECT_FALSE(Summary(alice)->tie || Summary(bob)->tie);
}

// Players of different arenas never meet: each waits alone until the bot takes over.
TEST_F(TwoPlayersMatchTest, PlayersOfDifferentArenasNeverMeet) {
    ASSERT_TRUE(Step([&] { return Transport(alice)->IsConnected() && Transport(bob)->IsConnected(); }, 5));
    Search(alice, "Alice", 0);
    Search(bob, "Bob", 1);
    // Both rooms must exist before their ids are compared, since the next line dereferences them.
    ASSERT_TRUE(Step([&] { return Transport(alice)->client().room() && Transport(bob)->client().room(); }, 5));
    EXPECT_NE(Transport(alice)->client().room()->id, Transport(bob)->client().room()->id);
    ASSERT_TRUE(Step([&] { return alice.IsCurrent<States::GameplayState>() && bob.IsCurrent<States::GameplayState>(); }, 11));
    // The prefix tells a bot from "Alice" or "Bob", so a real meeting would fail here.
    EXPECT_TRUE(In(alice, [] { return Manager::Get<MultiplayerManager>()->OpponentNickname(); }).starts_with("Player "));
    EXPECT_TRUE(In(bob, [] { return Manager::Get<MultiplayerManager>()->OpponentNickname(); }).starts_with("Player "));
}

// The opponent gone mid-match: the other side hears it, and the match is decided without its
// gems once the time is up, against the score last heard.
TEST_F(TwoPlayersMatchTest, AnOpponentGoneMidMatchLeavesTheMatchToBeDecided) {
    ASSERT_TRUE(Step([&] { return Transport(alice)->IsConnected() && Transport(bob)->IsConnected(); }, 5));
    Search(alice, "Alice", 2);
    ASSERT_TRUE(Step([&] { return Transport(alice)->client().room() != nullptr; }, 5));
    Search(bob, "Bob", 2);
    ASSERT_TRUE(Step([&] { return !alice.starts.empty() && !bob.starts.empty(); }, 15));
    In(bob, [&] {
        bob.assets.playerScore->SetValue(20);
        return 0;
    });
    // Bob's 20 has to arrive before he leaves, as it is the score the match is later decided on.
    ASSERT_TRUE(Step([&] { return alice.assets.opponentScore->Value() == 20; }, 1));
    std::vector<bool> departures;
    In(alice, [&] {
        Bus::Instance().RegisterForEvent<Events::LeftRoomEvent>(
            UEM::EventCallback::FromLambda([&](const UEM::EventContext& c) {
                departures.push_back(c.Translate<Events::LeftRoomEvent>()->LocalPlayer);
            }),
            Bus::EventLifeTime::All, Bus::ListenerLifeTime::Game);
        return 0;
    });
    In(bob, [&] {
        Transport(bob)->client().Disconnect();
        return 0;
    });
    ASSERT_TRUE(Step([&] { return !departures.empty(); }, 2));
    // Comparing the whole list checks two things: one departure was heard, and it was not Alice's
    // own.
    EXPECT_EQ(departures, (std::vector<bool>{false}));
    EXPECT_TRUE(alice.IsCurrent<States::GameplayState>()) << "a started match plays on";
    ASSERT_TRUE(Step([&] { return alice.IsCurrent<SummaryState>() && Summary(alice)->raisedEnd; }, 130));
    // Set although Bob was gone before the summary and could send none.
    EXPECT_TRUE(Summary(alice)->settedOpponent);
    EXPECT_FALSE(Summary(alice)->gameWon) << "20 points heard against none";
}

} // namespace
