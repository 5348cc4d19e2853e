#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The room service's wire protocol, shared by the engine's client and the room server in tools/.
// docs/ROOM_PROTOCOL.md describes it for readers.
namespace Engine::Rooms {

// Raised when a change makes old clients and servers unable to understand each other.
inline constexpr std::uint8_t protocolVersion = 1;

// Channel 0 carries operations and reliable events, in order; channel 1 carries unreliable events,
// sequenced (a late one is dropped, never delivered out of order).
inline constexpr std::uint8_t reliableChannel = 0;
inline constexpr std::uint8_t unreliableChannel = 1;
inline constexpr std::size_t channelCount = 2;

// Every message fits in this many bytes; the largest event payload leaves room for its header.
inline constexpr std::size_t maxMessageBytes = 4096;
inline constexpr std::size_t eventHeaderBytes = 8; // kind, sender, code, payload length
inline constexpr std::size_t maxEventPayloadBytes = maxMessageBytes - eventHeaderBytes;
// Nicknames, application versions and property keys; lobby-listed entries may be longer.
inline constexpr std::size_t maxTextBytes = 64;
inline constexpr std::size_t maxLobbyEntryBytes = 96;
inline constexpr std::size_t maxProperties = 16;
inline constexpr std::size_t maxLobbyEntries = 16;
inline constexpr std::size_t maxRoomPlayers = 16;

enum class MessageKind : std::uint8_t {
    // client to server
    Hello = 1,
    SetNickname = 2,
    JoinRandomRoom = 3,
    CreateRoom = 4,
    SetRoomFlags = 5,
    LeaveRoom = 6,
    RaiseEvent = 7,
    // server to client
    Welcome = 64,
    JoinFailed = 65,
    CreateFailed = 66,
    RoomJoined = 67,
    PlayerEntered = 68,
    PlayerLeft = 69,
    LeftRoom = 70,
    Event = 71,
};

// Why a room could not be joined or created.
enum class RoomError : std::uint8_t {
    NoMatchFound = 1,   // no open, visible, not full room matches
    AlreadyInRoom = 2,  // leave the current room first
    InvalidRequest = 3, // a value outside the server's limits
    ServerFull = 4,     // the server, or the client or its address, holds as many rooms as it may
};
inline constexpr std::uint8_t lastRoomError = 4;

// Carried in the transport's disconnect notification; zero when none was given.
enum class DisconnectCode : std::uint32_t {
    None = 0,
    ClientLeaving = 1,        // the client said goodbye
    ServerShutdown = 2,       // the server is stopping
    IncompatibleProtocol = 3, // the Hello named another protocol version
};

// Why a received message was dropped (counted by both sides, never relayed).
enum class DropReason : std::uint8_t {
    Short,         // ends before its layout does (an empty message too)
    Oversized,     // longer than maxMessageBytes
    UnknownKind,   // a kind this side does not receive
    Malformed,     // bytes left over, a count or text over its limit, a flag or code out of range
    WrongChannel,  // an operation on the unreliable channel
    NotReady,      // anything before Hello, or Hello twice
    NotInRoom,     // a room operation or event from a client in no room
    UnknownSender, // an event from a player who is not in the room
    Unexpected,    // a reply nobody asked for
};
inline constexpr std::size_t dropReasonCount = 9;

std::string_view DropReasonName(DropReason reason);
std::string_view RoomErrorName(RoomError error);
std::string_view DisconnectCodeName(DisconnectCode code);

} // namespace Engine::Rooms
