/*
 * Plays a misbehaving server against a real client over loopback. A bare ENet peer sends bytes of
 * the test's choosing, the client decodes them, and a recorder notes what reaches listeners. Bad
 * messages go out in two rounds, before and after joining a room, each followed by a sound
 * message. The drop counters and the full record then show that the bad ones were counted and the
 * sound ones still worked.
 */
#include "engine/net/rooms/RoomClient.h"
#include "engine/net/rooms/protocol/RoomCodec.h"
#include "tests/support/RoomTesting.h"
#include "tools/roomserver/RawEnetPeer.h"

#include <gtest/gtest.h>

using namespace Engine::Rooms;

namespace RoomClientGuardsTests {

std::vector<std::uint8_t> Bytes(const ServerMessage& message) {
    // Dereferencing needs a message that can be encoded, so callers must stay within the
    // protocol's limits.
    return *Encode(message);
}


// A server that sends what no room server would: each message that makes no sense is dropped and
// counted, reaches no listener, and the client goes on with the sound ones.
TEST(RoomClientGuards, MessagesThatMakeNoSenseAreDroppedAndCounted) {
    Testing::TestRuntime runtime;
    auto server = Tools::Rooms::RawEnetPeer::Listening();
    RoomClient client;
    Testing::RoomRecorder recorder(client);
    ASSERT_TRUE(client.Connect(Testing::LoopbackRoomSettings(server.port(), "Me")));
    // The server has no thread of its own here: it advances each time the pump asks whether the
    // condition holds.
    auto pump = [&](const std::function<bool()>& done) {
        return Testing::PumpRoomsUntil(runtime, {&client}, [&] {
            server.Service();
            return done();
        });
    };
    ASSERT_TRUE(pump([&] { return !server.received().empty(); })) << "no greeting";
    auto hello = DecodeClientMessage(server.received()[0].bytes);
    ASSERT_TRUE(hello && std::holds_alternative<Hello>(*hello.message));
    EXPECT_EQ(std::get<Hello>(*hello.message).nickname, "Me");

    const std::uint8_t one[] = {1};
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        std::uint8_t channel;
        DropReason reason;
    };
    auto welcome = Bytes(Welcome{1});
    auto longWelcome = welcome;
    longWelcome.push_back(0);
    std::vector<std::uint8_t> oversized(maxMessageBytes + 1, 64);
    const std::vector<Case> beforeJoining = {
        {"an empty message", {}, 0, DropReason::Short},
        {"an oversized one", oversized, 0, DropReason::Oversized},
        {"a client's kind", {3, 0, 0}, 0, DropReason::UnknownKind},
        {"a welcome with a byte left over", longWelcome, 0, DropReason::Malformed},
        {"a welcome on the unreliable channel", welcome, 1, DropReason::WrongChannel},
        {"a failed join nobody asked for", Bytes(JoinFailed{RoomError::NoMatchFound}), 0,
         DropReason::Unexpected},
        {"an event outside any room", Bytes(Event{1, 2, one}), 0, DropReason::NotInRoom},
    };
    for (const auto& c : beforeJoining) {
        ASSERT_TRUE(server.Send(c.bytes, c.channel, c.channel == 0)) << c.what;
    }
    ASSERT_TRUE(server.Send(welcome));
    // Both conditions are awaited because the channels keep no order between them: the message on
    // channel 1 may arrive after the welcome on channel 0.
    ASSERT_TRUE(pump([&] { return client.isReady() && client.droppedTotal() == beforeJoining.size(); }));
    for (const auto& c : beforeJoining) {
        EXPECT_GE(client.dropped(c.reason), 1u) << c.what;
    }
    EXPECT_EQ(client.dropped(DropReason::Malformed), 1u);

    ASSERT_TRUE(client.JoinRandomRoom({{"arena", 1}}));
    // The greeting was the first message and this is the join request, so the RoomJoined below
    // answers something the client asked for.
    ASSERT_TRUE(pump([&] { return server.received().size() == 2; }));
    ASSERT_TRUE(server.Send(Bytes(RoomJoined{false, 7, 2, 2, true, true, {}, {}, {{1, "Ann"}, {2, "Me"}}})));
    const std::vector<Case> inRoom = {
        {"a second welcome", welcome, 0, DropReason::Unexpected},
        {"an event from a stranger", Bytes(Event{9, 2, one}), 0, DropReason::UnknownSender},
        {"an event from this very client", Bytes(Event{2, 2, one}), 0, DropReason::UnknownSender},
        {"the departure of a stranger", Bytes(PlayerLeft{9}), 0, DropReason::Unexpected},
        {"a second arrival of Ann", Bytes(PlayerEntered{{1, "Ann"}}), 0, DropReason::Unexpected},
    };
    for (const auto& c : inRoom) {
        ASSERT_TRUE(server.Send(c.bytes, c.channel, c.channel == 0)) << c.what;
    }
    ASSERT_TRUE(server.Send(Bytes(Event{1, 2, one})));
    ASSERT_TRUE(pump([&] {
        return recorder.Count("event") == 1 && client.droppedTotal() == beforeJoining.size() + inRoom.size();
    }));
    for (const auto& c : inRoom) {
        // Reasons repeat, so each counter is only checked to be at least one, and the awaited
        // total settles the exact number: 7 drops before joining and 5 here make 12.
        EXPECT_GE(client.dropped(c.reason), 1u) << c.what;
    }
    EXPECT_EQ(recorder.lines(),
              (std::vector<std::string>{"connected", "ready", "joined 2", "event 2 from 1: 01"}));
}

} // namespace RoomClientGuardsTests
