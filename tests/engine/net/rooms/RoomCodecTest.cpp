/*
 * Pins the room protocol's byte format from both ends: what Encode writes, what the client and
 * server decoders accept, and the reason they give for refusing the rest. Typed messages go
 * through Encode and back through the decoder of their side, while hand-written byte lists fix the
 * layout independently of the encoder. The limits are tested from two directions, as bytes the
 * decoders drop and as values the encoder will not write.
 */
#include "engine/net/rooms/protocol/RoomCodec.h"

#include <gtest/gtest.h>
#include <string>

using namespace Engine::Rooms;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Takes ints so that numbers and characters such as 'a' can stand in one list; the cast keeps the
// low 8 bits, so a value above 255 would wrap without a complaint.
Bytes Of(std::initializer_list<int> values) {
    Bytes bytes;
    for (int v : values) {
        bytes.push_back(static_cast<std::uint8_t>(v));
    }
    return bytes;
}

const std::uint8_t payload[] = {0x00, 0x00, 0x80, 0x3f}; // 1.0f

// Each message encodes to bytes its own side decodes back to the very same bytes, and the other
// side does not know.
template <class Message, class Decode, class DecodeOther>
void CheckRoundTrips(const std::vector<Message>& messages, Decode decode, DecodeOther decodeOther,
                     const char* what) {
    for (const auto& message : messages) {
        auto bytes = Encode(message);
        // A failed ASSERT returns from this helper alone: the rest of its list is skipped, but the
        // calling test goes on to its next list.
        ASSERT_TRUE(bytes) << what << " " << message.index();
        auto decoded = decode(*bytes);
        ASSERT_TRUE(decoded) << what << " " << message.index() << ": " << DropReasonName(decoded.error);
        // Comparing re-encoded bytes needs no equality operator on the messages. The decoded
        // message may view into bytes, which therefore has to live until this line is done.
        EXPECT_EQ(Encode(*decoded.message), bytes) << what << " " << message.index();
        EXPECT_EQ(decodeOther(*bytes).error, DropReason::UnknownKind) << what << " " << message.index();
    }
}

} // namespace

TEST(RoomCodec, EveryMessageEncodesToBytesThatDecodeBackToTheSameBytes) {
    // 71 characters: more than the 64 bytes a plain text may have, fewer than the 96 of a lobby
    // entry, so the round trip shows that lobby entries have the larger limit.
    std::string gameId = "VODEVIZIV_1" + std::string(60, '7');
    std::vector<ClientMessage> client = {
        Hello{protocolVersion, "0", "Nick"},
        SetNickname{"Another"},
        JoinRandomRoom{2, {{"arena", 3}, {"mode", -1}}},
        CreateRoom{2, true, false, 1, 5, {{"arena", 3}}, {"arena", gameId}},
        SetRoomFlags{false, false},
        LeaveRoom{},
        RaiseEvent{2, payload},
    };
    CheckRoundTrips(client, DecodeClientMessage, DecodeServerMessage, "client message");
    std::vector<ServerMessage> server = {
        Welcome{17},
        JoinFailed{RoomError::NoMatchFound},
        CreateFailed{RoomError::ServerFull},
        RoomJoined{
            true, 9, 1, 2, false, true, {{"arena", 3}}, {"arena", gameId}, {{1, "Nick"}, {2, "Other"}}},
        PlayerEntered{{2, "Other"}},
        PlayerLeft{2},
        LeftRoom{},
        Event{1, 3, payload},
    };
    CheckRoundTrips(server, DecodeServerMessage, DecodeClientMessage, "server message");
}

TEST(RoomCodec, FieldsAreLittleEndianWithLengthPrefixes) {
    EXPECT_EQ(*Encode(ClientMessage(RaiseEvent{2, payload})), Of({7, 2, 4, 0, 0x00, 0x00, 0x80, 0x3f}));
    EXPECT_EQ(*Encode(ServerMessage(Event{0x01020304, 3, {}})), Of({71, 4, 3, 2, 1, 3, 0, 0}));
    // -2 is 0xfffffffe in 32 bits, so its low byte 0xfe comes first; before it stand the property
    // count 1, the key length 1 and the key.
    EXPECT_EQ(*Encode(ClientMessage(JoinRandomRoom{2, {{"a", -2}}})),
              Of({3, 2, 1, 1, 'a', 0xfe, 0xff, 0xff, 0xff}));

    // The decoded texts are views into these bytes.
    const Bytes bytes = Of({67, 0, 9, 0,   0,   0, 2, 0, 0, 0, 2, 3,   1, 1, 'a', 5, 0, 0,
                            0,  1, 2, 'i', 'd', 2, 1, 0, 0, 0, 1, 'x', 2, 0, 0,   0, 1, 'y'});
    auto joined = DecodeServerMessage(bytes);
    ASSERT_TRUE(joined);
    const auto& room = std::get<RoomJoined>(*joined.message);
    EXPECT_FALSE(room.created);
    EXPECT_EQ(room.roomId, 9u);
    EXPECT_EQ(room.actor, 2u);
    EXPECT_TRUE(room.isOpen && room.isVisible);
    EXPECT_EQ(room.properties[0].key, "a");
    EXPECT_EQ(room.properties[0].value, 5);
    EXPECT_EQ(room.lobbyProperties[0], "id");
    ASSERT_EQ(room.players.size(), 2u);
    EXPECT_EQ(room.players[1].nickname, "y");
}

TEST(RoomCodec, BadBytesAreRefusedWithTheirReason) {
    struct Case {
        const char* what;
        Bytes bytes;
        DropReason reason;
    };
    // Kind 7 is a valid one and the zeros would parse as an empty event with bytes left over, so
    // Oversized can only come out if the size is checked first.
    Bytes oversized(maxMessageBytes + 1, 0);
    oversized[0] = 7;
    Bytes longText = Of({2, 65});
    longText.resize(2 + 65, 'n');
    Bytes longLobbyEntry = Of({4, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 97});
    longLobbyEntry.resize(longLobbyEntry.size() + 97, 'g');
    // Short means that the bytes ran out, Malformed that they break a rule. A count over its limit
    // is Malformed even with no entries behind it, as in {3, 0, 17}, so the count has to be
    // checked before the entries are read.
    const std::vector<Case> cases = {
        {"empty", {}, DropReason::Short},
        {"over the maximum size", oversized, DropReason::Oversized},
        {"kind 0", Of({0}), DropReason::UnknownKind},
        {"kind 200", Of({200, 1, 2}), DropReason::UnknownKind},
        {"hello cut in its version text", Of({1, 1, 3, 'a'}), DropReason::Short},
        {"hello without its nickname", Of({1, 1, 1, '0'}), DropReason::Short},
        {"event payload longer than the bytes left", Of({7, 2, 10, 0, 1, 2}), DropReason::Short},
        {"event with a byte left over", Of({7, 2, 1, 0, 9, 9}), DropReason::Malformed},
        {"leave with a byte left over", Of({6, 0}), DropReason::Malformed},
        {"text over 64 bytes", longText, DropReason::Malformed},
        {"lobby entry over 96 bytes", longLobbyEntry, DropReason::Malformed},
        {"17 filter properties", Of({3, 0, 17}), DropReason::Malformed},
        {"17 players", Of({3, 17, 0}), DropReason::Malformed},
        {"unknown flag bit", Of({5, 4}), DropReason::Malformed},
        {"room of 17", Of({4, 17, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), DropReason::Malformed},
    };
    for (const auto& c : cases) {
        auto decoded = DecodeClientMessage(c.bytes);
        EXPECT_FALSE(decoded) << c.what;
        EXPECT_EQ(DropReasonName(decoded.error), DropReasonName(c.reason)) << c.what;
    }
    const std::vector<Case> serverCases = {
        {"error code 0", Of({65, 0}), DropReason::Malformed},
        {"error code past the last", Of({66, lastRoomError + 1}), DropReason::Malformed},
        {"created flag 2", Of({67, 2, 0, 0, 0, 0, 0, 0, 0, 0, 2, 3, 0, 0, 0}), DropReason::Malformed},
        {"welcome cut short", Of({64, 1, 0}), DropReason::Short},
    };
    for (const auto& c : serverCases) {
        auto decoded = DecodeServerMessage(c.bytes);
        EXPECT_FALSE(decoded) << c.what;
        EXPECT_EQ(DropReasonName(decoded.error), DropReasonName(c.reason)) << c.what;
    }
}

TEST(RoomCodec, ValuesOverTheLimitsAreNotEncoded) {
    std::vector<std::uint8_t> largest(maxEventPayloadBytes, 1);
    auto fits = Encode(ServerMessage(Event{1, 2, largest}));
    ASSERT_TRUE(fits);
    // An Event puts 8 bytes before its payload (kind 1, actor 4, code 1, length 2), so the largest
    // payload fills the largest message exactly.
    EXPECT_EQ(fits->size(), maxMessageBytes);
    EXPECT_TRUE(Encode(ClientMessage(RaiseEvent{2, largest})));

    std::vector<std::uint8_t> tooLong(maxEventPayloadBytes + 1, 1);
    std::vector<IntProperty> tooMany(maxProperties + 1, IntProperty{"k", 1});
    std::string nickname(maxTextBytes + 1, 'n');
    EXPECT_FALSE(Encode(ClientMessage(RaiseEvent{2, tooLong})));
    EXPECT_FALSE(Encode(ClientMessage(JoinRandomRoom{0, tooMany})));
    EXPECT_FALSE(Encode(ClientMessage(Hello{protocolVersion, "0", nickname})));
    EXPECT_FALSE(Encode(ClientMessage(CreateRoom{maxRoomPlayers + 1, true, true, 0, 0, {}, {}})));
    EXPECT_FALSE(Encode(ServerMessage(JoinFailed{static_cast<RoomError>(0)})));
}

TEST(RoomCodec, OneBufferEncodesEachMessageAfterTheOtherAsEncodeDoes) {
    std::vector<std::uint8_t> largest(maxEventPayloadBytes, 1);
    std::vector<std::uint8_t> tooLong(maxEventPayloadBytes + 1, 1);
    // The order matters: the longest message comes before a short one, so stale bytes would show,
    // and one that is refused stands in the middle, so the next must encode cleanly after a
    // failure.
    const std::vector<ServerMessage> messages = {
        Event{1, 2, largest}, Welcome{17}, Event{2, 3, tooLong}, PlayerLeft{2}, LeftRoom{}, Event{1, 3, payload},
    };
    std::vector<std::uint8_t> buffer;
    for (std::size_t i = 0; i < messages.size(); ++i) {
        auto expected = Encode(messages[i]);
        ASSERT_EQ(EncodeInto(messages[i], buffer), expected.has_value()) << i;
        if (expected) {
            EXPECT_EQ(buffer, *expected) << i << ": nothing of the message before is left";
        }
    }
    EXPECT_TRUE(EncodeInto(ClientMessage(RaiseEvent{2, payload}), buffer));
    EXPECT_EQ(buffer, Of({7, 2, 4, 0, 0x00, 0x00, 0x80, 0x3f}));
}
