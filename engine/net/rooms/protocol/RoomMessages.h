#pragma once

#include "engine/net/rooms/protocol/RoomProtocol.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

// The messages of the room protocol. Texts and payloads are views: into the received bytes after
// decoding, into the sender's own data before encoding.
namespace Engine::Rooms {

struct IntProperty {
    std::string_view key;
    std::int32_t value = 0;
};

struct PlayerEntry {
    std::uint32_t actor = 0; // the player's number in its room, from 1
    std::string_view nickname;
};

// --- client to server ---

struct Hello {
    static constexpr MessageKind kind = MessageKind::Hello;
    std::uint8_t protocol = protocolVersion;
    std::string_view appVersion; // only clients of equal versions meet
    std::string_view nickname;
};

struct SetNickname {
    static constexpr MessageKind kind = MessageKind::SetNickname;
    std::string_view nickname; // used from the next join or creation on
};

struct JoinRandomRoom {
    static constexpr MessageKind kind = MessageKind::JoinRandomRoom;
    std::uint8_t expectedMaxPlayers = 0; // 0: any
    std::vector<IntProperty> filter;     // the room must hold every one of these
};

struct CreateRoom {
    static constexpr MessageKind kind = MessageKind::CreateRoom;
    std::uint8_t maxPlayers = 2;
    bool isOpen = true;
    bool isVisible = true;
    std::uint32_t emptyRoomTtlMs = 0; // how long a room without players lives on
    std::uint32_t playerTtlMs = 0;    // how long a lost player keeps its place
    std::vector<IntProperty> properties;
    std::vector<std::string_view> lobbyProperties;
};

struct SetRoomFlags {
    static constexpr MessageKind kind = MessageKind::SetRoomFlags;
    bool isOpen = true;
    bool isVisible = true;
};

struct LeaveRoom {
    static constexpr MessageKind kind = MessageKind::LeaveRoom;
};

struct RaiseEvent {
    static constexpr MessageKind kind = MessageKind::RaiseEvent;
    std::uint8_t code = 0;
    std::span<const std::uint8_t> payload;
};

using ClientMessage =
    std::variant<Hello, SetNickname, JoinRandomRoom, CreateRoom, SetRoomFlags, LeaveRoom, RaiseEvent>;

// --- server to client ---

struct Welcome {
    static constexpr MessageKind kind = MessageKind::Welcome;
    std::uint32_t clientId = 0;
};

struct JoinFailed {
    static constexpr MessageKind kind = MessageKind::JoinFailed;
    RoomError error = RoomError::NoMatchFound;
};

struct CreateFailed {
    static constexpr MessageKind kind = MessageKind::CreateFailed;
    RoomError error = RoomError::InvalidRequest;
};

struct RoomJoined {
    static constexpr MessageKind kind = MessageKind::RoomJoined;
    bool created = false; // this client created the room
    std::uint32_t roomId = 0;
    std::uint32_t actor = 0; // this client's number in the room
    std::uint8_t maxPlayers = 0;
    bool isOpen = true;
    bool isVisible = true;
    std::vector<IntProperty> properties;
    std::vector<std::string_view> lobbyProperties;
    std::vector<PlayerEntry> players; // everyone in the room, this client included, by actor
};

struct PlayerEntered {
    static constexpr MessageKind kind = MessageKind::PlayerEntered;
    PlayerEntry player;
};

struct PlayerLeft {
    static constexpr MessageKind kind = MessageKind::PlayerLeft;
    std::uint32_t actor = 0;
};

struct LeftRoom {
    static constexpr MessageKind kind = MessageKind::LeftRoom;
};

struct Event {
    static constexpr MessageKind kind = MessageKind::Event;
    std::uint32_t sender = 0; // actor
    std::uint8_t code = 0;
    std::span<const std::uint8_t> payload;
};

using ServerMessage =
    std::variant<Welcome, JoinFailed, CreateFailed, RoomJoined, PlayerEntered, PlayerLeft, LeftRoom, Event>;

} // namespace Engine::Rooms
