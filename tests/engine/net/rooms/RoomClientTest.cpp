/*
 * Runs real room clients against a real room server over loopback UDP and checks the outcomes each
 * client reports. A test asks a client for something, pumps until a condition holds, then compares
 * the recorder's lines, which stand in the order the outcomes came. Calls such as CreateRoom only
 * start the work: their results show up during the pump, so reading them earlier finds nothing.
 * Most tests share a fixture that starts a server and brings players to readiness, while the last
 * one steps single frames to check pacing.
 */
#include "engine/net/rooms/RoomClient.h"

#include "tests/support/RoomTesting.h"
#include "tools/roomserver/RoomServerThread.h"

#include <algorithm>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <memory>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace Engine::Rooms;
using Testing::PumpRoomsUntil;
using Testing::RoomRecorder;

namespace {

// The recorder is built on the client beside it, so client must stay the first member: it is
// constructed earlier and destroyed later.
struct Player {
    RoomClient client;
    RoomRecorder recorder{client};
};

class RoomClientTest : public ::testing::Test {
protected:
    // A client of the test's server, ready for matchmaking, its record cleared.
    std::unique_ptr<Player> Ready(const std::string& nickname, const std::string& version = "0") {
        auto player = std::make_unique<Player>();
        EXPECT_TRUE(player->client.Connect(Testing::LoopbackRoomSettings(server.port(), nickname, version)));
        EXPECT_TRUE(Pump(*player, [&] { return player->client.isReady(); }))
            << nickname << " never got ready";
        EXPECT_EQ(player->recorder.lines(), (std::vector<std::string>{"connected", "ready"}));
        player->recorder.Clear();
        return player;
    }

    bool Pump(Player& player, const std::function<bool()>& done) {
        return PumpRoomsUntil(runtime, {&player.client}, done);
    }

    bool Pump(std::initializer_list<Player*> players, const std::function<bool()>& done) {
        std::vector<RoomClient*> clients;
        for (auto* p : players) {
            clients.push_back(&p->client);
        }
        return PumpRoomsUntil(runtime, clients, done);
    }

    // Waits until the server has acted on everything the player sent.
    void Settle(Player& player) {
        EXPECT_TRUE(Pump(player, [&] { return !player.client.HasInFlight(); }));
    }

    // A two-player room for arena 3 created by the first player.
    void Pair(Player& creator, Player& joiner) {
        // The creator has to be in the room before the joiner searches, or the search would find
        // no match. A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(creator.client.CreateRoom(ArenaRoom(3)));
        ASSERT_TRUE(Pump(creator, [&] { return creator.client.room() != nullptr; }));
        ASSERT_TRUE(joiner.client.JoinRandomRoom({{"arena", 3}}, 2));
        ASSERT_TRUE(Pump({&creator, &joiner},
                         [&] { return joiner.client.room() && creator.client.room()->players.size() == 2; }));
    }

    static RoomOptions ArenaRoom(int arena, int maxPlayers = 2) {
        RoomOptions options;
        options.maxPlayers = maxPlayers;
        options.customProperties = {{"arena", arena}};
        // The second name has no value among the custom properties. The room is created all the
        // same, and both names come back to the joiner.
        options.lobbyProperties = {"arena", "ANN638"};
        options.emptyRoomTtlMs = 1;
        options.playerTtlMs = 5;
        return options;
    }

    static Tools::Rooms::RoomServerOptions ServerOptions() {
        auto options = Tools::Rooms::RoomServerThread::LoopbackOptions();
        // Three is the largest room the fixture's tests create. It is no limit on connections,
        // since JoinersAtTheSameMomentNeverOverfillARoom keeps five clients connected at once.
        options.maxPlayers = 3;
        return options;
    }

    // The server is declared first so that it outlives the runtime, and the players, being locals
    // of each test, are gone before both.
    Tools::Rooms::RoomServerThread server{ServerOptions()};
    Testing::TestRuntime runtime;
};

} // namespace

TEST_F(RoomClientTest, TwoPlayersMeetInARoomAndTradeEventsOnlyWithEachOther) {
    auto ann = Ready("Ann");
    auto bob = Ready("Bob");
    ASSERT_TRUE(ann->client.CreateRoom(ArenaRoom(3)));
    EXPECT_TRUE(ann->recorder.lines().empty()) << "outcomes arrive from the pump only";
    ASSERT_TRUE(Pump(*ann, [&] { return ann->recorder.Saw("joined 1"); }));
    EXPECT_EQ(ann->recorder.lines(), (std::vector<std::string>{"created", "joined 1"}));

    ASSERT_TRUE(bob->client.JoinRandomRoom({{"arena", 3}}, 2));
    ASSERT_TRUE(Pump({ann.get(), bob.get()},
                     [&] { return bob->recorder.Saw("joined 2") && ann->recorder.Saw("entered 2 Bob"); }));
    EXPECT_EQ(bob->recorder.lines(), (std::vector<std::string>{"joined 2"}));
    const Room& room = *bob->client.room();
    EXPECT_EQ(room.id, ann->client.room()->id);
    EXPECT_EQ(room.maxPlayers, 2);
    EXPECT_EQ(room.customProperties, (std::vector<RoomProperty>{{"arena", 3}}));
    EXPECT_EQ(room.lobbyProperties, (std::vector<std::string>{"arena", "ANN638"}));
    ASSERT_EQ(room.players.size(), 2u);
    EXPECT_EQ(room.players[0].nickname, "Ann");
    EXPECT_FALSE(room.players[0].isLocal);
    EXPECT_TRUE(room.players[1].isLocal);
    EXPECT_EQ(bob->client.localActor(), 2u);

    const std::uint8_t card[] = {1, 2, 3};
    const std::uint8_t score[] = {0x00, 0x00, 0x80, 0x3f};
    ASSERT_TRUE(ann->client.RaiseEvent(4, card, true));
    ASSERT_TRUE(ann->client.RaiseEvent(2, score, false));
    ASSERT_TRUE(Pump({ann.get(), bob.get()}, [&] { return bob->recorder.Count("event") == 2; }));
    // The reliable and the unreliable event may arrive in either order, so each is looked up by
    // its text. The payload is recorded in hex: 1, 2, 3 becomes 010203.
    EXPECT_TRUE(bob->recorder.Saw("event 4 from 1: 010203"));
    EXPECT_TRUE(bob->recorder.Saw("event 2 from 1: 0000803f"));

    // The server relays Bob's answer after Ann's own reliable event, so an echo would show first.
    ASSERT_TRUE(bob->client.RaiseEvent(3, {}, true));
    ASSERT_TRUE(Pump({ann.get(), bob.get()}, [&] { return ann->recorder.Count("event") > 0; }));
    EXPECT_EQ(ann->recorder.lines().back(), "event 3 from 2: ");
    EXPECT_EQ(ann->recorder.Count("event"), 1);
    EXPECT_EQ(ann->client.droppedTotal() + bob->client.droppedTotal(), 0u);
}

TEST_F(RoomClientTest, RandomJoinsFindOnlyOpenVisibleRoomsOfTheSameVersionArenaAndSize) {
    auto ann = Ready("Ann");
    ASSERT_TRUE(ann->client.CreateRoom(ArenaRoom(1)));
    ASSERT_TRUE(Pump(*ann, [&] { return ann->client.room() != nullptr; }));

    struct Search {
        const char* what;
        std::string version;
        std::vector<RoomProperty> filter;
        int expectedMaxPlayers;
    };
    // Ann's room has version 0, arena 1 and size 2. The first three searches each differ from it
    // in just one of these, so a miss has a single cause. The fourth asks for a property besides
    // the arena.
    const std::vector<Search> misses = {
        {"another arena", "0", {{"arena", 2}}, 2},
        {"another application version", "1", {{"arena", 1}}, 2},
        {"another room size", "0", {{"arena", 1}}, 3},
        {"a property the room lacks", "0", {{"arena", 1}, {"mode", 1}}, 0},
    };
    for (const auto& search : misses) {
        auto searcher = Ready("Seeker", search.version);
        ASSERT_TRUE(searcher->client.JoinRandomRoom(search.filter, search.expectedMaxPlayers));
        EXPECT_TRUE(Pump(*searcher, [&] { return !searcher->recorder.lines().empty(); })) << search.what;
        EXPECT_EQ(searcher->recorder.lines(), (std::vector<std::string>{"join failed: no match found"}))
            << search.what;
    }

    struct Flags {
        bool isOpen, isVisible;
    };
    for (Flags flags : {Flags{false, true}, Flags{true, false}}) {
        ASSERT_TRUE(ann->client.SetRoomFlags(flags.isOpen, flags.isVisible));
        // The searcher uses another connection, so its search could overtake the new flags unless
        // the server has acted on them first.
        Settle(*ann);
        auto searcher = Ready("Seeker");
        // No room size is given, which leaves the size open, as Bob's second join in
        // LeavingAndDisconnectingReachTheOtherPlayer shows. The miss comes from the one flag that
        // is off.
        ASSERT_TRUE(searcher->client.JoinRandomRoom({{"arena", 1}}));
        EXPECT_TRUE(Pump(*searcher, [&] { return !searcher->recorder.lines().empty(); }));
        EXPECT_EQ(searcher->recorder.lines(), (std::vector<std::string>{"join failed: no match found"}))
            << "open " << flags.isOpen << " visible " << flags.isVisible;
    }

    // With both flags back on the same room is found, which shows that it was there during the
    // misses above.
    ASSERT_TRUE(ann->client.SetRoomFlags(true, true));
    Settle(*ann);
    auto bob = Ready("Bob");
    ASSERT_TRUE(bob->client.JoinRandomRoom({{"arena", 1}}, 2));
    ASSERT_TRUE(Pump(*bob, [&] { return !bob->recorder.lines().empty(); }));
    EXPECT_EQ(bob->recorder.lines(), (std::vector<std::string>{"joined 2"}));

    auto third = Ready("Cid");
    ASSERT_TRUE(third->client.JoinRandomRoom({{"arena", 1}}));
    ASSERT_TRUE(Pump(*third, [&] { return !third->recorder.lines().empty(); }));
    EXPECT_EQ(third->recorder.lines(), (std::vector<std::string>{"join failed: no match found"}))
        << "the room is full";
}

TEST_F(RoomClientTest, JoinersAtTheSameMomentNeverOverfillARoom) {
    auto ann = Ready("Ann");
    ASSERT_TRUE(ann->client.CreateRoom(ArenaRoom(5, 3)));
    ASSERT_TRUE(Pump(*ann, [&] { return ann->client.room() != nullptr; }));
    std::vector<std::unique_ptr<Player>> joiners;
    for (int i = 0; i < 4; ++i) {
        joiners.push_back(Ready("J" + std::to_string(i)));
    }
    // The joins go out in a loop of their own, after every joiner is ready, so no frame runs
    // between them and the server gets them close together.
    for (auto& joiner : joiners) {
        ASSERT_TRUE(joiner->client.JoinRandomRoom({{"arena", 5}}, 3));
    }
    auto answered = [&] {
        return std::ranges::all_of(joiners, [](const auto& j) { return !j->recorder.lines().empty(); });
    };
    // Only the first and last joiner are handed over, yet the condition waits for all four: the
    // runtime's frames move the others too, as they move the client in the pacing test.
    ASSERT_TRUE(PumpRoomsUntil(runtime, {&joiners[0]->client, &joiners[3]->client}, answered));
    int joined = 0, refused = 0;
    for (const auto& joiner : joiners) {
        // A bool adds one. With Ann inside, a room for 3 has 2 places left, so of 4 joiners 2 get
        // in as actors 2 and 3, and 2 are refused.
        joined += joiner->recorder.Saw("joined 2") || joiner->recorder.Saw("joined 3");
        refused += joiner->recorder.Saw("join failed: no match found");
    }
    EXPECT_EQ(joined, 2);
    EXPECT_EQ(refused, 2);
    ASSERT_TRUE(Pump(*ann, [&] { return ann->recorder.Count("entered") >= 2; }));
    EXPECT_EQ(ann->client.room()->players.size(), 3u);
}

TEST_F(RoomClientTest, LeavingAndDisconnectingReachTheOtherPlayer) {
    auto ann = Ready("Ann");
    auto bob = Ready("Bob");
    Pair(*ann, *bob);
    ann->recorder.Clear();
    bob->recorder.Clear();

    ASSERT_TRUE(bob->client.LeaveRoom());
    ASSERT_TRUE(Pump({ann.get(), bob.get()},
                     [&] { return bob->recorder.Saw("left room") && ann->recorder.Saw("left 2 Bob"); }));
    EXPECT_EQ(bob->client.room(), nullptr);
    EXPECT_EQ(ann->client.room()->players.size(), 1u);

    ASSERT_TRUE(bob->client.JoinRandomRoom({{"arena", 3}}));
    ASSERT_TRUE(Pump({ann.get(), bob.get()}, [&] { return ann->recorder.Saw("entered 3 Bob"); }))
        << "actors are never reused";

    ann->client.Disconnect();
    EXPECT_EQ(ann->recorder.Count("left room"), 0) << "outcomes arrive from the pump only";
    ASSERT_TRUE(Pump({ann.get(), bob.get()}, [&] {
        return ann->client.state() == RoomClientState::Disconnected && bob->recorder.Saw("left 1 Ann");
    }));
    // Only the last two lines are compared, because Ann's record also tells of Bob leaving and
    // coming back.
    std::vector<std::string> tail(ann->recorder.lines().end() - 2, ann->recorder.lines().end());
    EXPECT_EQ(tail, (std::vector<std::string>{"left room", "disconnected: disconnect requested"}));

    ASSERT_TRUE(ann->client.Connect(Testing::LoopbackRoomSettings(server.port(), "Ann")));
    EXPECT_TRUE(Pump(*ann, [&] { return ann->client.isReady(); }))
        << "a client connects again after a disconnect";
}

TEST_F(RoomClientTest, AServerShuttingDownEndsTheRoomThenTheConnection) {
    // This test needs a server it can stop by itself, while the fixture's one keeps running. Pair
    // works with either, since it only goes through the clients.
    auto own = std::make_unique<Tools::Rooms::RoomServerThread>();
    auto connect = [&](const std::string& nickname) {
        auto player = std::make_unique<Player>();
        player->client.Connect(Testing::LoopbackRoomSettings(own->port(), nickname));
        EXPECT_TRUE(Pump(*player, [&] { return player->client.isReady(); }));
        return player;
    };
    auto ann = connect("Ann");
    auto bob = connect("Bob");
    Pair(*ann, *bob);
    // Destroying the server while both are in the room makes it announce the shutdown, so the
    // clients report that reason rather than a lost connection.
    own.reset();
    ASSERT_TRUE(Pump({ann.get(), bob.get()}, [&] {
        return ann->client.state() == RoomClientState::Disconnected &&
               bob->client.state() == RoomClientState::Disconnected;
    }));
    for (auto* player : {ann.get(), bob.get()}) {
        std::vector<std::string> tail(player->recorder.lines().end() - 2, player->recorder.lines().end());
        EXPECT_EQ(tail, (std::vector<std::string>{"left room", "disconnected: server shutdown"}));
    }
}

TEST_F(RoomClientTest, AConnectionThatCannotBeMadeFailsAndTheNextTriesTheFollowingPort) {
    // A silent socket on one port, a room server on the next.
    std::unique_ptr<Tools::Rooms::RoomServerThread> own;
    int silent = -1;
    std::uint16_t silentPort = 0;
    // Two neighbouring free ports are needed. The system picks the first, and when a server cannot
    // start on the next one the pair is given up and another is tried, up to 20 times.
    for (int attempt = 0; attempt < 20 && !own; ++attempt) {
        silent = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // The port is still zero here, which asks the system for any free one. getsockname then
        // reads back which it was.
        bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof address);
        getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length);
        silentPort = ntohs(address.sin_port);
        auto options = Tools::Rooms::RoomServerThread::LoopbackOptions();
        options.port = static_cast<std::uint16_t>(silentPort + 1);
        try {
            own = std::make_unique<Tools::Rooms::RoomServerThread>(options);
        } catch (const std::exception&) {
            close(silent);
        }
    }
    ASSERT_TRUE(own);

    Player player;
    auto settings = Testing::LoopbackRoomSettings(silentPort, "Ann");
    // The two ports are the silent one and the server's. One Connect tries one port and gives up
    // after about 0.3 seconds, and the client keeps track of which port comes next.
    settings.portCount = 2;
    settings.timeoutSeconds = 0.3;
    ASSERT_TRUE(player.client.Connect(settings));
    ASSERT_TRUE(Pump(player, [&] { return player.client.state() == RoomClientState::Disconnected; }));
    EXPECT_EQ(player.recorder.lines(), (std::vector<std::string>{"disconnected: cannot connect"}));

    ASSERT_TRUE(player.client.Connect(settings));
    EXPECT_TRUE(Pump(player, [&] { return player.client.isReady(); }));
    // The socket stayed open until now so that packets to its port were swallowed rather than
    // refused by the system.
    close(silent);
}

TEST_F(RoomClientTest, AHostNameIsLookedUpBesideTheFramesAndALeaveDuringTheLookupEndsIt) {
    Player early;
    auto settings = Testing::LoopbackRoomSettings(server.port(), "Ann");
    settings.host = "localhost";
    ASSERT_TRUE(early.client.Connect(settings));
    EXPECT_FALSE(early.client.HasInFlight()); // nothing to wait for until the address is known
    // No frame has run since Connect, so the client has not acted on the lookup yet, and the
    // record later holds no connected line.
    early.client.Disconnect();
    ASSERT_TRUE(Pump(early, [&] { return early.client.state() == RoomClientState::Disconnected; }));
    EXPECT_EQ(early.recorder.lines(), (std::vector<std::string>{"disconnected: disconnect requested"}));

    Player player;
    ASSERT_TRUE(player.client.Connect(settings));
    EXPECT_TRUE(Pump(player, [&] { return player.client.isReady(); }));
    EXPECT_EQ(player.recorder.lines(), (std::vector<std::string>{"connected", "ready"}));
}

TEST_F(RoomClientTest, OperationsThatCannotBeDoneNowAreRefusedAndSendNothing) {
    Player idle;
    EXPECT_FALSE(idle.client.JoinRandomRoom({{"arena", 1}})) << "not connected";
    EXPECT_FALSE(idle.client.Connect(Testing::LoopbackRoomSettings(server.port(), std::string(65, 'n'))));
    auto settingsWithoutPort = Testing::LoopbackRoomSettings(0, "Ann");
    EXPECT_FALSE(idle.client.Connect(settingsWithoutPort));

    auto ann = Ready("Ann");
    std::vector<std::uint8_t> tooLong(maxEventPayloadBytes + 1, 0);
    RoomOptions empty = ArenaRoom(1, 0);
    RoomOptions crowded = ArenaRoom(1);
    crowded.customProperties.assign(maxProperties + 1, {"k", 1});
    EXPECT_FALSE(ann->client.RaiseEvent(2, {}, true)) << "in no room";
    EXPECT_FALSE(ann->client.LeaveRoom()) << "in no room";
    EXPECT_FALSE(ann->client.SetRoomFlags(false, false)) << "in no room";
    EXPECT_FALSE(ann->client.CreateRoom(empty));
    EXPECT_FALSE(ann->client.CreateRoom(crowded));
    EXPECT_FALSE(ann->client.JoinRandomRoom({}, static_cast<int>(maxRoomPlayers) + 1));
    EXPECT_FALSE(ann->client.Connect(Testing::LoopbackRoomSettings(server.port(), "Ann")))
        << "already connected";

    ASSERT_TRUE(ann->client.CreateRoom(ArenaRoom(1)));
    // The pending creation already occupies the client, though it is in no room until the pump
    // brings the answer.
    EXPECT_FALSE(ann->client.JoinRandomRoom({})) << "a creation is pending";
    ASSERT_TRUE(Pump(*ann, [&] { return ann->client.room() != nullptr; }));
    EXPECT_FALSE(ann->client.CreateRoom(ArenaRoom(1))) << "already in a room";
    EXPECT_FALSE(ann->client.RaiseEvent(2, tooLong, false));
    Settle(*ann);
    // After Settle the server has seen everything that was sent. No drops and no extra lines show
    // that the refused calls stopped inside the client.
    EXPECT_EQ(server.stats().DroppedTotal(), 0u);
    EXPECT_EQ(ann->recorder.lines(), (std::vector<std::string>{"created", "joined 1"}));
}

// A run of fixed frames waits before each frame for what the client awaits, so the answer is there
// after the same frames however fast they run.
TEST(RoomClientPacing, TheFramePacerWaitsForTheAnswersTheClientAwaits) {
    Tools::Rooms::RoomServerThread server;
    Engine::RuntimeConfig config;
    config.pacing.ioWaitSeconds = 5; // a bound, never reached on loopback
    Testing::TestRuntime runtime(config);
    Player ann;
    auto frame = [&] {
        // The wait comes before the frame, so an answer that arrives during it is handled by that
        // very frame.
        runtime.runtime().pacer().WaitForInFlightIo();
        runtime.Frame();
    };
    ASSERT_TRUE(ann.client.Connect(Testing::LoopbackRoomSettings(server.port(), "Ann")));
    // At most three frames are allowed, so a pacer that did not wait could run out of them and
    // fail the check below.
    for (int i = 0; i < 3 && !ann.client.isReady(); ++i) {
        frame(); // the connection, then the welcome
    }
    EXPECT_EQ(ann.recorder.lines(), (std::vector<std::string>{"connected", "ready"}));
    EXPECT_FALSE(ann.client.HasInFlight());

    RoomOptions options;
    options.customProperties = {{"arena", 1}};
    ASSERT_TRUE(ann.client.CreateRoom(options));
    // The creation counts as in flight from the call on, which is what makes the pacer wait for
    // its answer in the single frame below.
    EXPECT_TRUE(ann.client.HasInFlight());
    frame();
    EXPECT_EQ(ann.recorder.lines().back(), "joined 1") << "one frame after the creation";
    EXPECT_FALSE(ann.client.HasInFlight());
}
