/*
 * Runs several games in one process against a real room server on loopback and checks how they
 * pair up, trade messages, leave and reconnect. Each Side owns a runtime, a coordinator scene and
 * a transport: a request raised on its bus goes through the transport to the server, and the
 * answer shows up as notes, recorded events or changed scene state. Code that touches a side's bus
 * or values first makes that side's runtime current. The fixture's Pump advances the sides
 * together until a condition holds, and the retry test at the end works without a server.
 */
#include "multiplayer/rooms/PUNWrapper.h"

#include "core/events/payloads/MatchEvents.h"
#include "core/events/payloads/MultiplayerEvents.h"
#include "gameplay/content/PlayerInfo.h"
#include "gameplay/match/SummaryData.h"
#include "multiplayer/rooms/GameMessages.h"
#include "tests/multiplayer/MultiplayerTesting.h"
#include "tests/support/RoomTesting.h"
#include "tools/roomserver/RoomServerThread.h"

#include <gtest/gtest.h>

namespace {

using MultiplayerTesting::Bus;
using MultiplayerTesting::CoordinatorScene;
using Engine::GameObject;
using Multi::PUNWrapper;
using Strings = std::vector<std::string>;

// One game in a runtime of its own: the coordinator's scene with the room transport, pointed at
// the room server, its request listeners registered (as the matchmaking screen does). It notes the
// joins and departures it raises as "joined 2 local GAMEID" and "left local".
struct Side {
    // The runtime stays current for the whole constructor, so the objects created and the
    // listeners registered below belong to this side and not to one made before it.
    explicit Side(const std::string& roomServer, const std::string& nickname) : test(Config(roomServer)) {
        auto current = test.MakeCurrent();
        // The transport is created while the scene is being built, which is why the pointer can be
        // used right after this call.
        scene = std::make_unique<CoordinatorScene>(test, [this](GameObject* container) {
            transport = GameObject::Create("PUNWrapper", container)->AddComponent<PUNWrapper>();
        });
        scene->coordinator->SetPlayerNickname(nickname);
        transport->RegisterEvents();
        // The listeners hold `this`, so a Side must not move once built; the fixture keeps each
        // one behind a unique_ptr for that reason.
        Bus::Instance().RegisterForEvent<Events::JoinedRoomEvent>(
            UEM::EventCallback::FromLambda([this](const UEM::EventContext& context) {
                auto joined = context.Translate<Events::JoinedRoomEvent>();
                notes.push_back("joined " + std::to_string(joined->PlayersInRoom) +
                                (joined->IsLocalPlayer ? " local " : " other ") + joined->GameID);
            }),
            Bus::EventLifeTime::All, Bus::ListenerLifeTime::Game);
        Bus::Instance().RegisterForEvent<Events::LeftRoomEvent>(
            UEM::EventCallback::FromLambda([this](const UEM::EventContext& context) {
                notes.push_back(context.Translate<Events::LeftRoomEvent>()->LocalPlayer ? "left local" : "left other");
            }),
            Bus::EventLifeTime::All, Bus::ListenerLifeTime::Game);
        Bus::Instance().RegisterForEvent<Events::OpponentEndedGameEvent>(
            UEM::EventCallback::FromLambda([this](const UEM::EventContext& context) {
                auto rows = context.Translate<Events::OpponentEndedGameEvent>()->SummaryData;
                // The rows are copied out of the payload, and a null list is stored as an empty
                // one, so a wait for non-empty rows does not end on it.
                opponentRows = rows ? *rows : std::vector<SummaryData>{};
            }),
            Bus::EventLifeTime::All, Bus::ListenerLifeTime::Game);
    }

    // Static because its result is needed to construct `test`, before the rest of the object
    // exists.
    static Engine::RuntimeConfig Config(const std::string& roomServer) {
        Engine::RuntimeConfig config;
        config.persistentPreferences = false;
        config.roomServer = roomServer;
        return config;
    }

    // CoordinatorScene::Raise acts on the current runtime, so this side is made current for the
    // length of the call. Without an argument the payload is null, which the events that carry no
    // data use.
    template <class T> void Raise(std::shared_ptr<const T> payload = nullptr) {
        auto current = test.MakeCurrent();
        CoordinatorScene::Raise<T>(std::move(payload));
    }
    void Search(int arena) { Raise<Events::StartRoomSearchEvent>(std::make_shared<const Events::StartRoomSearchEvent>(arena)); }
    std::vector<std::string> Take(const Strings& types) { return scene->Take(types); }

    // Declared before the scene, so it is built first and destroyed after the scene that runs in
    // it.
    Testing::TestRuntime test;
    std::unique_ptr<CoordinatorScene> scene;
    PUNWrapper* transport = nullptr;
    Strings notes;
    std::vector<SummaryData> opponentRows;
};

class PUNWrapperTest : public ::testing::Test {
protected:
    std::string Address() const { return "127.0.0.1:" + std::to_string(server.port()); }

    // The returned reference stays valid when more sides are added: growing the vector moves the
    // pointers, not the sides.
    Side& Add(const std::string& nickname) {
        sides.push_back(std::make_unique<Side>(Address(), nickname));
        return *sides.back();
    }

    // Steps every side a frame at a time (each on its own manual clock) until `done` holds.
    bool Pump(const std::function<bool()>& done, double limitSeconds = 5) {
        // The client list is gathered once per call, so no side may be added while `done` is being
        // polled. At least one side must exist, because front() is used below.
        std::vector<Engine::Rooms::RoomClient*> clients;
        for (auto& side : sides) {
            side->test.Frame();
            clients.push_back(&side->transport->client());
        }
        return Testing::PumpRoomsUntil(
            sides.front()->test, clients,
            [&] {
                // Starts at 1 because the first side is handed to PumpRoomsUntil, which steps it;
                // stepping it here as well would run its clock faster than the others.
                for (std::size_t i = 1; i < sides.size(); ++i) {
                    sides[i]->test.Frame();
                }
                return done();
            },
            limitSeconds);
    }

    // Two sides of arena 1 in one room: the first creates it, the second joins.
    void Meet(Side& creator, Side& joiner) {
        creator.Search(1);
        // The joiner must not search before the room exists, or both could find none and each
        // create their own.
        ASSERT_TRUE(Pump([&] { return creator.notes.size() == 1; }));
        joiner.Search(1);
        // By now the creator has noted two joins, its own and the other player's, while the joiner
        // has noted just its own.
        ASSERT_TRUE(Pump([&] { return creator.notes.size() == 2 && joiner.notes.size() == 1; }));
    }

    // Runtimes end in the reverse order of their making.
    ~PUNWrapperTest() override {
        // Removing from the back fixes the order; the vector's own destructor does not promise
        // one.
        while (!sides.empty()) {
            sides.pop_back();
        }
    }

    // Declared before the sides, so it exists before the first one asks for its port and outlives
    // them all.
    Tools::Rooms::RoomServerThread server;
    std::vector<std::unique_ptr<Side>> sides;
};

TEST_F(PUNWrapperTest, PlayersOfOneArenaMeetAndExchangeTheFourMessagesWhileOthersNeverEnterTheirRoom) {
    Side& alice = Add("Alice");
    Side& bob = Add("Bob");
    Side& carol = Add("Carol");
    Side& dave = Add("Dave");
    // Asked before the connection is ready: the search waits for it.
    alice.Search(1);
    ASSERT_TRUE(Pump([&] { return alice.notes.size() == 1; }));
    // A search tries to join first. With no room for arena 1 yet, that fails, a room is created
    // and its creator enters it, hence four events in this order.
    EXPECT_EQ(alice.Take({"ConnectedEvent", "FailedJoinRoomEvent", "CreatedRoomEvent", "JoinedRoomEvent"}),
              (Strings{"ConnectedEvent", "FailedJoinRoomEvent", "CreatedRoomEvent", "JoinedRoomEvent"}));
    const std::string gameId = alice.notes[0].substr(std::string("joined 1 local ").size());
    EXPECT_TRUE(gameId.starts_with("ALICE")) << gameId;
    EXPECT_GT(gameId.size(), std::string("ALICE").size());

    // Bob covers the other case from Alice's: he searches when his connection is already up.
    ASSERT_TRUE(Pump([&] { return bob.transport->IsConnected(); }));
    carol.Search(2);
    bob.Search(1);
    ASSERT_TRUE(Pump([&] { return alice.notes.size() == 2 && bob.notes.size() == 1 && carol.notes.size() == 1; }));
    EXPECT_EQ(alice.notes, (Strings{"joined 1 local " + gameId, "joined 2 other " + gameId}));
    // Bob hears nothing of Alice's earlier join; the 2 in his own note counts her as already
    // present.
    EXPECT_EQ(bob.notes, (Strings{"joined 2 local " + gameId}));
    EXPECT_TRUE(carol.notes[0].starts_with("joined 1 local CAROL")) << "another arena, another room";
    EXPECT_EQ(alice.scene->coordinator->OpponentNickname(), "Bob");
    EXPECT_EQ(bob.scene->coordinator->OpponentNickname(), "Alice");

    // A full room is closed: a third player of the arena makes a room of its own.
    dave.Search(1);
    ASSERT_TRUE(Pump([&] { return dave.notes.size() == 1; }));
    EXPECT_TRUE(dave.notes[0].starts_with("joined 1 local DAVE"));

    // Both cards went over when the room was full (the coordinator sends them).
    alice.scene->playerInfo->LocalPlayerInfo = PlayerInfo(1, 2, 3, 140, 2);
    // This card replaces the one Bob received when the room filled, so the comparison further down
    // proves that a later card is taken too.
    alice.Raise<Events::SendPlayerInfoAsk>(std::make_shared<const Events::SendPlayerInfoAsk>(
        std::make_shared<const PlayerInfo>(alice.scene->playerInfo->LocalPlayerInfo)));
    bob.Raise<Events::SendArenaLoadedAsk>();
    {
        // No request event is raised for a score: changing the value is what sends it. Raise is
        // not involved, so the runtime is made current by hand.
        auto current = alice.test.MakeCurrent();
        alice.scene->playerScore->SetValue(12.5f);
    }
    alice.Raise<Events::SendCollectionAsk>(std::make_shared<const Events::SendCollectionAsk>(
        std::make_shared<const std::vector<SummaryData>>(std::vector<SummaryData>{{0, 3, 30.5f}, {1, 1, 4}})));
    // The rows are Alice's last message, so with delivery in order her card and score have arrived
    // as well. OpponentSceneLoaded comes from Bob's arena message, going the other way.
    ASSERT_TRUE(Pump([&] { return !bob.opponentRows.empty() && alice.scene->coordinator->OpponentSceneLoaded; }));
    ASSERT_TRUE(bob.scene->playerInfo->OpponentInfo.has_value());
    EXPECT_EQ(*bob.scene->playerInfo->OpponentInfo, PlayerInfo(1, 2, 3, 140, 2));
    EXPECT_FLOAT_EQ(bob.scene->opponentScore->Value(), 12.5f);
    EXPECT_EQ(bob.opponentRows, (std::vector<SummaryData>{{0, 3, 30.5f}, {1, 1, 4}}));
    EXPECT_TRUE(carol.notes.size() == 1 && dave.notes.size() == 1) << "nothing reached the other rooms";
}

TEST_F(PUNWrapperTest, StoppingALoneSearchLeavesTheRoomAndConnectsAgainWithoutSearching) {
    Side& alice = Add("Alice");
    alice.Search(0);
    ASSERT_TRUE(Pump([&] { return alice.notes.size() == 1; }));
    // Drops the events recorded so far; otherwise the ConnectedEvent of the first connection would
    // satisfy the wait below.
    alice.Take({});
    alice.Raise<Events::StopRoomSearchEvent>();
    ASSERT_TRUE(Pump([&] { return alice.Take({"ConnectedEvent"}).size() == 1; }));
    // "joined 1 local " is 15 characters long, so the rest of the note is the game id. It is taken
    // from the note itself, which leaves the prefix and the departure as what is checked.
    EXPECT_EQ(alice.notes, (Strings{"joined 1 local " + alice.notes[0].substr(15), "left local"}));
    // The extra frames give a search that was wrongly kept time to show itself as a third note.
    alice.test.Frames(30);
    EXPECT_EQ(alice.notes.size(), 2u) << "no search after the new connection";
    EXPECT_FALSE(alice.transport->RoomSearchContext.has_value());
}

// The end of a match (the summary left for the menu) ends the connection, which is made again at
// once and reported ready; the other player hears the departure.
TEST_F(PUNWrapperTest, TheEndOfAMatchDisconnectsAndTheConnectionComesBackReady) {
    Side& alice = Add("Alice");
    Side& bob = Add("Bob");
    Meet(alice, bob);
    alice.Take({});
    alice.Raise<Events::GameOverEvent>(std::make_shared<const Events::GameOverEvent>());
    // IsConnected may still be true from before the disconnect, so Bob's note is needed as proof
    // that Alice really left.
    ASSERT_TRUE(Pump([&] { return alice.transport->IsConnected() && bob.notes.back() == "left other"; }));
    EXPECT_EQ(alice.Take({"LeftRoomEvent", "DisconnectedEvent", "ConnectedEvent"}),
              (Strings{"LeftRoomEvent", "DisconnectedEvent", "ConnectedEvent"}));
    EXPECT_FALSE(alice.scene->coordinator->SceneLoaded) << "the next match starts a new handshake";
}

// A peer that goes mid-match: the other side hears its departure, the room of two other players
// keeps playing; messages of a wrong size or of an unknown code are dropped and counted.
TEST_F(PUNWrapperTest, APeerGoneMidMatchAndMalformedMessagesLeaveTheOtherRoomsPlaying) {
    Side& alice = Add("Alice");
    Side& bob = Add("Bob");
    Meet(alice, bob);
    Side& carol = Add("Carol");
    Side& dave = Add("Dave");
    carol.Search(3);
    ASSERT_TRUE(Pump([&] { return carol.notes.size() == 1; }));
    dave.Search(3);
    ASSERT_TRUE(Pump([&] { return carol.notes.size() == 2 && dave.notes.size() == 1; }));

    // The card must be in before the recorded events are dropped, or its late arrival would look
    // like an event caused by the malformed messages below.
    ASSERT_TRUE(Pump([&] { return alice.scene->playerInfo->OpponentInfo.has_value(); })) << "the cards went over";
    alice.Take({});

    Testing::LogCapture log;
    // Straight from Bob's room client, past the transport's own encoding.
    auto& raw = bob.transport->client();
    const std::vector<std::uint8_t> three{1, 2, 3};
    const std::vector<std::uint8_t> card(19, 0);
    // Codes 2, 4, 3 and 1 are known but carry payloads of the wrong size, while 9 and 0 are
    // unknown: the four and two drops counted below.
    for (auto [code, payload] : std::vector<std::pair<std::uint8_t, std::vector<std::uint8_t>>>{
             {2, three}, {4, card}, {3, three}, {1, three}, {9, {}}, {0, {}}}) {
        raw.RaiseEvent(code, payload, true);
    }
    // A valid score goes last. Once it arrives, the six messages before it have been handled, so
    // the counters can be read without another wait.
    raw.RaiseEvent(2, Multi::GameMessages::EncodeScore(7), true);
    ASSERT_TRUE(Pump([&] { return alice.scene->opponentScore->Value() == 7; }));
    EXPECT_EQ(alice.transport->dropped(PUNWrapper::DroppedMessage::WrongSize), 4u);
    EXPECT_EQ(alice.transport->dropped(PUNWrapper::DroppedMessage::UnknownCode), 2u);
    EXPECT_EQ(alice.Take({"OpponentScoreChangedEvent", "OpponentSendedPlayerInfoEvent", "OpponentEndedGameEvent",
                          "OpponentLoadedArenaEvent"}),
              (Strings{"OpponentScoreChangedEvent"}));
    // The payload is logged as hex in wire order: 7 as a float is 0x40e00000, which reads 0000e040
    // with the low byte first.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "PUN: OnEvent 2 from 2: 0000e040")) << "the score 7";

    {
        // Disconnects the room client directly, without a request event, so Bob drops out without
        // the transport being asked to leave.
        auto current = bob.test.MakeCurrent();
        bob.transport->client().Disconnect();
    }
    ASSERT_TRUE(Pump([&] { return alice.notes.back() == "left other"; }));
    {
        auto current = carol.test.MakeCurrent();
        carol.scene->playerScore->SetValue(3);
    }
    ASSERT_TRUE(Pump([&] { return dave.scene->opponentScore->Value() == 3; }));
    EXPECT_TRUE(alice.transport->IsConnected()) << "alone in the room, still connected";
}

// A server that cannot be reached is asked again after a delay that doubles up to a few seconds,
// and a failed attempt is no lost connection.
TEST(PUNWrapperRetryTest, AnUnreachableServerIsAskedAgainAfterGrowingDelays) {
    Testing::LogCapture log;
    // The .invalid domain is reserved and never resolves, so each attempt fails.
    Side side("nothing.invalid:7420", "Alice");
    std::vector<double> attempts;
    for (int frame = 0; frame < 20 * 60; ++frame) {
        side.test.Frame();
        const double now = side.test.clock().Seconds();
        // One attempt can stay visible for several frames, so a new one is counted only when more
        // than 0.1 s has passed since the last recorded start. Seen at 1.00 and 1.02 s, it counts
        // once.
        if (side.transport->client().state() != Engine::Rooms::RoomClientState::Disconnected &&
            (attempts.empty() || now - attempts.back() > 0.1)) {
            attempts.push_back(now);
        }
    }
    // Five starts give four gaps, enough to see the delay grow.
    ASSERT_GE(attempts.size(), 5u);
    std::vector<double> gaps;
    for (std::size_t i = 1; i < attempts.size(); ++i) {
        gaps.push_back(attempts[i] - attempts[i - 1]);
    }
    for (std::size_t i = 0; i < gaps.size(); ++i) {
        // The gaps are 1, 2, 4 and so on times the first delay until the maximum takes over; the
        // tolerance allows for attempts starting on frame boundaries.
        const double expected = std::min(PUNWrapper::FirstRetrySeconds * (1 << i), PUNWrapper::MaxRetrySeconds);
        EXPECT_NEAR(gaps[i], expected, 0.05) << "gap " << i;
    }
    EXPECT_TRUE(side.Take({"DisconnectedEvent"}).empty());
    EXPECT_FALSE(side.scene->coordinator->CheckConnection());
    // The failure appears in the log alone; no DisconnectedEvent reached the bus.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "PUN: OnDisconnected"));
}

} // namespace
