#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine::Rooms {

// An integer room property ("arena" = 3): rooms are created with them and random joins filter on them.
struct RoomProperty {
    std::string key;
    std::int32_t value = 0;
    bool operator==(const RoomProperty&) const = default;
};

struct RoomPlayer {
    std::uint32_t actor = 0; // the player's number in the room, from 1, never reused in it
    std::string nickname;
    bool isLocal = false;
};

// What the client knows of the room it is in.
struct Room {
    std::uint32_t id = 0;
    int maxPlayers = 0;
    bool isOpen = true;
    bool isVisible = true;
    std::vector<RoomProperty> customProperties;
    std::vector<std::string> lobbyProperties; // in the creator's order
    std::vector<RoomPlayer> players;          // everyone in the room, the local player too, by actor

    const RoomPlayer* FindPlayer(std::uint32_t actor) const;
};

// What a room is created with.
struct RoomOptions {
    int maxPlayers = 2;
    bool isOpen = true;
    bool isVisible = true;
    std::vector<RoomProperty> customProperties;
    std::vector<std::string> lobbyProperties;
    std::uint32_t emptyRoomTtlMs = 0; // how long the room outlives its last player
    std::uint32_t playerTtlMs = 0;    // how long a player whose connection was lost keeps its place
};

} // namespace Engine::Rooms
