/*
 * Plays real room clients and raw ENet peers against a room server over loopback and checks what
 * each side sees. Most tests use a fixture that runs the server on its own thread; they pump the
 * clients until a condition holds, then compare the recorded lines or the server's statistics.
 * Time-to-live is tested by moving a clock the fixture shares with the server, so nobody waits for
 * rooms to expire. Raw peers send what a real client would not, and the last test services the
 * server itself to count its passes.
 */
#include "engine/net/rooms/RoomClient.h"
#include "engine/net/rooms/protocol/RoomCodec.h"
#include "tests/support/RoomTesting.h"
#include "tools/roomserver/ConnectionFlood.h"
#include "tools/roomserver/RawEnetPeer.h"
#include "tools/roomserver/RoomServerThread.h"

#include <atomic>
#include <gtest/gtest.h>
#include <memory>

using namespace Engine::Rooms;
using Testing::PumpRoomsUntil;
using Testing::RoomRecorder;
using Tools::Rooms::RawEnetPeer;

namespace RoomServerTests {

// The recorder is built on the client, so the client must be declared first: members are
// constructed in that order and destroyed in reverse.
struct Player {
    RoomClient client;
    RoomRecorder recorder{client};
};

std::vector<std::uint8_t> Bytes(const ClientMessage& message) {
    // Only for messages that Encode accepts, as its result is dereferenced unchecked.
    return *Encode(message);
}

// A room server on its own thread whose time-to-live clock the test moves.
class RoomServerTest : public ::testing::Test {
protected:
    RoomServerTest() : server(Options()) {}

    Tools::Rooms::RoomServerOptions Options() {
        auto options = Tools::Rooms::RoomServerThread::LoopbackOptions();
        // The server keeps this callback, which reads a member of the fixture through its pointer.
        options.clock = [this] { return now.load(); };
        options.timeoutMs = 1000;
        // The creation test relies on these limits: a fourth room and a time-to-live of 10001 must
        // be refused.
        options.maxRooms = 3;
        options.maxTtlMs = 10000;
        return options;
    }

    // The player lives on the heap so that its client keeps its address while the recorder and the
    // pump refer to it.
    std::unique_ptr<Player> Ready(const std::string& nickname) {
        auto player = std::make_unique<Player>();
        player->client.Connect(Testing::LoopbackRoomSettings(server.port(), nickname));
        EXPECT_TRUE(Pump({&player->client}, [&] { return player->client.isReady(); }));
        // Drops what connecting recorded, so a test can compare the complete list of later lines.
        player->recorder.Clear();
        return player;
    }

    // Only the clients listed are pumped. Raw peers are not among them and have to be serviced
    // inside the condition.
    bool Pump(const std::vector<RoomClient*>& clients, const std::function<bool()>& done) {
        return PumpRoomsUntil(runtime, clients, done);
    }

    // Greets the server as a client would, without one.
    RawEnetPeer Greeted(const std::string& nickname) {
        auto raw = RawEnetPeer::ConnectedTo(server.port());
        // The peer makes progress only through these calls, and the short wait keeps the loop from
        // spinning.
        Pump({}, [&] {
            raw.Service();
            raw.WaitForTraffic(0.001);
            return raw.connected();
        });
        raw.Send(Bytes(Hello{protocolVersion, "0", nickname}));
        // Returns once the server has answered, so the peer already holds one message, the
        // welcome, when a test gets it.
        EXPECT_TRUE(Pump({}, [&] {
            raw.Service();
            raw.WaitForTraffic(0.001);
            return !raw.received().empty();
        }));
        return raw;
    }

    // Bob joins the room Ann creates.
    void Pair(Player& ann, Player& bob, const RoomOptions& options) {
        ASSERT_TRUE(ann.client.CreateRoom(options));
        // Bob may search only after the room exists, or his random join could find nothing.
        ASSERT_TRUE(Pump({&ann.client}, [&] { return ann.client.room() != nullptr; }));
        // Searches by the value of the first custom property, so the options must have one, an
        // arena as Room sets it.
        ASSERT_TRUE(bob.client.JoinRandomRoom({{"arena", options.customProperties[0].value}}));
        // Waiting for Ann to hear of Bob proves that the server has put both in the room.
        ASSERT_TRUE(Pump({&ann.client, &bob.client}, [&] { return ann.recorder.Saw("entered 2 Bob"); }));
    }

    // The arena is the property that random joins search by. Both times to live run on the
    // fixture's clock, and 0 means no waiting at all.
    static RoomOptions Room(int arena, std::uint32_t emptyTtl, std::uint32_t playerTtl) {
        RoomOptions options;
        options.customProperties = {{"arena", arena}};
        options.emptyRoomTtlMs = emptyTtl;
        options.playerTtlMs = playerTtl;
        return options;
    }

    // Declared before the server, so it exists before the server's thread starts and outlives it.
    // It is atomic because the test moves it while that thread reads it.
    std::atomic<std::int64_t> now{1000};
    Tools::Rooms::RoomServerThread server;
    Testing::TestRuntime runtime;
};


TEST_F(RoomServerTest, MalformedMessagesAreDroppedAndCountedWhileOtherRoomsPlayOn) {
    auto ann = Ready("Ann");
    auto bob = Ready("Bob");
    Pair(*ann, *bob, Room(3, 0, 0));

    // Two senders for two states: early connects but never greets, while raw greets but never
    // enters a room.
    auto early = RawEnetPeer::ConnectedTo(server.port());
    auto raw = Greeted("Mallory");
    const std::uint8_t one[] = {1};
    struct Case {
        const char* what;
        RawEnetPeer* from;
        std::vector<std::uint8_t> bytes;
        std::uint8_t channel;
        DropReason reason;
    };
    // One byte over the limit, the smallest size that has to be refused.
    std::vector<std::uint8_t> oversized(maxMessageBytes + 1, 7);
    auto event = Bytes(RaiseEvent{2, one});
    // A valid event plus one byte: nothing is missing, so the server must report it as malformed
    // and not as short.
    auto longEvent = event;
    longEvent.push_back(0);
    const std::vector<Case> cases = {
        {"an operation before the greeting", &early, Bytes(JoinRandomRoom{0, {{"arena", 3}}}), 0,
         DropReason::NotReady},
        {"an empty message", &raw, {}, 0, DropReason::Short},
        {"an oversized one", &raw, oversized, 0, DropReason::Oversized},
        {"a server's kind", &raw, {71, 1, 0, 0, 0, 2, 0, 0}, 0, DropReason::UnknownKind},
        {"a kind nobody has", &raw, {99}, 0, DropReason::UnknownKind},
        {"an event cut short", &raw, {7, 2, 9, 0, 1}, 0, DropReason::Short},
        {"an event with a byte left over", &raw, longEvent, 0, DropReason::Malformed},
        {"a join on the unreliable channel", &raw, Bytes(JoinRandomRoom{0, {{"arena", 3}}}), 1,
         DropReason::WrongChannel},
        {"a second greeting", &raw, Bytes(Hello{protocolVersion, "0", "Again"}), 0, DropReason::NotReady},
        {"an event from outside any room", &raw, event, 1, DropReason::NotInRoom},
        {"a leave from outside any room", &raw, Bytes(LeaveRoom{}), 0, DropReason::NotInRoom},
        {"room flags from outside any room", &raw, Bytes(SetRoomFlags{false, false}), 0,
         DropReason::NotInRoom},
    };
    // Nothing can be sent through early before it is connected; raw got that far in Greeted.
    ASSERT_TRUE(Pump({}, [&] {
        early.Service();
        early.WaitForTraffic(0.001);
        return early.connected();
    }));
    for (const auto& c : cases) {
        // Channel 0 is sent reliably and channel 1 is not, so the flag follows from the channel.
        ASSERT_TRUE(c.from->Send(c.bytes, c.channel, c.channel == 0)) << c.what;
    }
    // Waits for exactly twelve drops, one a case, which also shows that Ann's and Bob's own
    // traffic added none.
    ASSERT_TRUE(
        Pump({&ann->client, &bob->client}, [&] { return server.stats().DroppedTotal() == cases.size(); }));
    for (const auto& c : cases) {
        // At least one, because several cases share a reason: NotReady, UnknownKind and Short come
        // up twice each.
        EXPECT_GE(server.stats().Dropped(c.reason), 1u) << c.what;
    }
    EXPECT_EQ(server.stats().Dropped(DropReason::NotInRoom), 3u);

    // The room next door plays on and heard none of it.
    const std::uint8_t score[] = {0, 0, 0x20, 0x41};
    ASSERT_TRUE(bob->client.RaiseEvent(2, score, false));
    ASSERT_TRUE(ann->client.RaiseEvent(3, {}, true));
    // Both players raise an event and each records just one, the other's: senders do not hear
    // their own.
    ASSERT_TRUE(Pump({&ann->client, &bob->client},
                     [&] { return ann->recorder.Count("event") == 1 && bob->recorder.Count("event") == 1; }));
    // The payload is recorded as hexadecimal in byte order, so 0, 0, 0x20, 0x41 reads 00002041.
    EXPECT_EQ(ann->recorder.lines().back(), "event 2 from 2: 00002041");
    EXPECT_EQ(bob->recorder.lines().back(), "event 3 from 1: ");
    EXPECT_EQ(ann->client.droppedTotal() + bob->client.droppedTotal(), 0u);
    // Takes in whatever the server may have sent meanwhile, so that the count below would show any
    // reply to the junk.
    raw.Service();
    EXPECT_EQ(raw.received().size(), 1u) << "only the welcome";
    EXPECT_TRUE(raw.connected()) << "junk is dropped, the connection kept";
}

TEST_F(RoomServerTest, AClientOfAnotherProtocolIsToldAndDisconnected) {
    auto raw = RawEnetPeer::ConnectedTo(server.port());
    ASSERT_TRUE(Pump({}, [&] {
        raw.Service();
        raw.WaitForTraffic(0.001);
        return raw.connected();
    }));
    // Differs from a valid greeting only in the version, one higher than the server's.
    raw.Send(Bytes(Hello{protocolVersion + 1, "0", "Future"}));
    ASSERT_TRUE(Pump({}, [&] {
        raw.Service();
        raw.WaitForTraffic(0.001);
        return raw.disconnected().has_value();
    }));
    EXPECT_EQ(*raw.disconnected(), static_cast<std::uint32_t>(DisconnectCode::IncompatibleProtocol));
}

TEST_F(RoomServerTest, ALostPlayerKeepsItsPlaceForThePlayerTimeToLive) {
    auto ann = Ready("Ann");
    ASSERT_TRUE(ann->client.CreateRoom(Room(3, 0, 5000)));
    ASSERT_TRUE(Pump({&ann->client}, [&] { return ann->client.room() != nullptr; }));
    auto raw = Greeted("Lost");
    raw.Send(Bytes(JoinRandomRoom{0, {{"arena", 3}}}));
    ASSERT_TRUE(Pump({&ann->client}, [&] { return ann->recorder.Saw("entered 2 Lost"); }));

    raw.Vanish();
    // Asks the server's statistics, because Ann is not told of the loss while the place is kept.
    ASSERT_TRUE(Pump({&ann->client}, [&] { return server.stats().clients == 1; }))
        << "the loss is noticed in time";
    auto cid = Ready("Cid");
    ASSERT_TRUE(cid->client.JoinRandomRoom({{"arena", 3}}));
    // Waits for any line, not the expected one, so a join that wrongly succeeds fails the
    // comparison at once.
    ASSERT_TRUE(Pump({&cid->client}, [&] { return !cid->recorder.lines().empty(); }));
    EXPECT_EQ(cid->recorder.lines(), (std::vector<std::string>{"join failed: no match found"}))
        << "the place is kept";
    EXPECT_EQ(ann->recorder.Count("left"), 0);

    // The clock has stood still since the loss, so this reaches the end of the 5000 exactly.
    now += 5000;
    ASSERT_TRUE(Pump({&ann->client}, [&] { return ann->recorder.Saw("left 2 Lost"); }));
    // The same search that failed above now succeeds, since the lost player's place is free.
    ASSERT_TRUE(cid->client.JoinRandomRoom({{"arena", 3}}));
    ASSERT_TRUE(Pump({&cid->client}, [&] { return cid->client.room() != nullptr; }));
    EXPECT_EQ(cid->client.room()->players.size(), 2u);
}

TEST_F(RoomServerTest, APlayerWhoSaysGoodbyeLeavesAtOnceWhateverThePlayerTimeToLive) {
    auto ann = Ready("Ann");
    auto bob = Ready("Bob");
    Pair(*ann, *bob, Room(3, 0, 5000));
    bob->client.Disconnect();
    // The clock never moves here, so the 5000 cannot have run out and the goodbye alone must free
    // the place. Bob is pumped too, so that his disconnect gets sent.
    EXPECT_TRUE(Pump({&ann->client, &bob->client}, [&] { return ann->recorder.Saw("left 2 Bob"); }));
}

TEST_F(RoomServerTest, ARoomWithoutPlayersLivesForItsEmptyRoomTimeToLive) {
    auto ann = Ready("Ann");
    auto bob = Ready("Bob");
    auto leave = [&](Player& player) {
        ASSERT_TRUE(player.client.LeaveRoom());
        ASSERT_TRUE(Pump({&player.client}, [&] { return player.client.room() == nullptr; }));
    };
    ASSERT_TRUE(ann->client.CreateRoom(Room(3, 2000, 0)));
    ASSERT_TRUE(Pump({&ann->client}, [&] { return ann->client.room() != nullptr; }));
    leave(*ann);
    // Ann left at 1000, which puts the clock at 2999, one millisecond before the room's time is
    // up.
    now += 1999;
    ASSERT_TRUE(bob->client.JoinRandomRoom({{"arena", 3}}));
    ASSERT_TRUE(Pump({&bob->client}, [&] { return !bob->recorder.lines().empty(); }));
    EXPECT_EQ(bob->recorder.lines(), (std::vector<std::string>{"joined 1"})) << "the empty room still stands";
    leave(*bob);
    EXPECT_EQ(server.stats().rooms, 1u);

    // The clock reaches 4999, which is 2000 after Bob left, so the room is due even when counted
    // from his leaving.
    now += 2000;
    ASSERT_TRUE(Pump({&bob->client}, [&] { return server.stats().rooms == 0; }));
    // Bob's recorder still holds his earlier join; without clearing it the next wait would end
    // before the new answer came.
    bob->recorder.Clear();
    ASSERT_TRUE(bob->client.JoinRandomRoom({{"arena", 3}}));
    ASSERT_TRUE(Pump({&bob->client}, [&] { return !bob->recorder.lines().empty(); }));
    EXPECT_EQ(bob->recorder.lines(), (std::vector<std::string>{"join failed: no match found"}));

    // The clock is not moved after this creation, so the room can go only because its time-to-live
    // is 0.
    ASSERT_TRUE(ann->client.CreateRoom(Room(4, 0, 0)));
    ASSERT_TRUE(Pump({&ann->client}, [&] { return ann->client.room() != nullptr; }));
    leave(*ann);
    ASSERT_TRUE(Pump({&ann->client}, [&] { return server.stats().rooms == 0; }))
        << "no time-to-live: gone at once";
}

TEST_F(RoomServerTest, CreationsOutsideTheServersLimitsFail) {
    struct Case {
        const char* what;
        RoomOptions options;
        const char* outcome;
    };
    RoomOptions three = Room(1, 0, 0);
    three.maxPlayers = 3;
    RoomOptions repeated = Room(1, 0, 0);
    // Room has already set an arena, so this makes the name occur twice with different values.
    repeated.customProperties.push_back({"arena", 2});
    // The order matters: the four refused creations must take up no room, the next three fill the
    // server, and only then can the last find it full.
    const std::vector<Case> cases = {
        {"more players than the server allows", three, "create failed: invalid request"},
        {"an empty-room time-to-live over the longest", Room(1, 10001, 0), "create failed: invalid request"},
        {"a player time-to-live over the longest", Room(1, 0, 10001), "create failed: invalid request"},
        {"a property given twice", repeated, "create failed: invalid request"},
        {"the first of three rooms", Room(1, 0, 0), "joined 1"},
        {"the second", Room(1, 0, 0), "joined 1"},
        {"the third", Room(1, 0, 0), "joined 1"},
        {"a fourth", Room(1, 0, 0), "create failed: server full"},
    };
    // Keeps each creator connected to the end. These rooms do not outlive their players, so a
    // creator that went away would free a place for the fourth.
    std::vector<std::unique_ptr<Player>> creators;
    for (const auto& c : cases) {
        // Each case gets a new client, because a successful creator remains in its room.
        auto& creator = creators.emplace_back(Ready("Creator"));
        ASSERT_TRUE(creator->client.CreateRoom(c.options)) << c.what;
        ASSERT_TRUE(Pump({&creator->client}, [&] { return !creator->recorder.lines().empty(); })) << c.what;
        EXPECT_EQ(creator->recorder.lines().back(), c.outcome) << c.what;
    }
}

// Requests from 10 addresses, 16 each (the per-address cap), never acknowledged, once took every
// one of the server's 100 peers; only 4 per address, and half the peers, may wait now.
TEST(RoomServerHalfOpenTest, UnacknowledgedConnectionRequestsLeaveRoomForRealClients) {
    auto options = Tools::Rooms::RoomServerThread::LoopbackOptions();
    options.maxClients = 100;
    Tools::Rooms::RoomServerThread server(options);
    Tools::Rooms::ConnectionFlood flood(server.port(), 10, 16);
    ASSERT_EQ(flood.Send(), 160u);
    Testing::TestRuntime runtime;
    // Of 160 requests, 10 * 4 = 40 may wait, so at least 120 must be refused. Half of the 100
    // peers would be 50, which makes the limit per address the one that decides here.
    ASSERT_TRUE(PumpRoomsUntil(runtime, {}, [&] { return server.stats().connectionsRefused >= 160 - 10 * 4; }));
    EXPECT_LE(server.stats().halfOpen, 10u * 4);

    Player player;
    player.client.Connect(Testing::LoopbackRoomSettings(server.port(), "Real"));
    EXPECT_TRUE(PumpRoomsUntil(runtime, {&player.client}, [&] { return player.client.isReady(); }));
}

// ENet ends its call at each connection it completes, and at each one it finds lost: a pass of the
// server must still take in every connection waiting, or a server that thousands of clients reach
// at once (after its restart) admits one a pass while the rest of their traffic waits behind them.
TEST(RoomServerPassTest, OnePassTakesInEveryConnectionWaiting) {
    // The server itself, not its thread wrapper, so that it works only when the test calls
    // Service.
    Tools::Rooms::RoomServer server(Tools::Rooms::RoomServerThread::LoopbackOptions());
    std::string error;
    ASSERT_TRUE(server.Start(error)) << error;
    std::vector<RawEnetPeer> peers;
    for (int i = 0; i < 12; ++i) {
        peers.push_back(RawEnetPeer::ConnectedTo(server.ports().front()));
    }
    // Each handshake: the peer asks, the server answers, the peer acknowledges the answer, which
    // completes the connection on the server's side at its next pass.
    Testing::TestRuntime runtime;
    ASSERT_TRUE(PumpRoomsUntil(runtime, {}, [&] {
        bool all = true;
        for (auto& peer : peers) {
            peer.Service();
            all = all && peer.connected();
        }
        // Once every peer is connected the server is not serviced again, which leaves the last
        // acknowledgements waiting for the counted passes below.
        if (!all) {
            server.Service(0);
        }
        return all;
    }));
    int passes = 0;
    ASSERT_TRUE(PumpRoomsUntil(runtime, {}, [&] {
        server.Service(1);
        ++passes;
        return server.stats().clients == peers.size();
    }));
    // Admitting one connection a pass could take up to twelve passes for these peers.
    EXPECT_LE(passes, 2) << "every acknowledgement waiting is taken in at once";
}

} // namespace RoomServerTests
