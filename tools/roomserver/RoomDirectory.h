#pragma once

#include "engine/net/rooms/protocol/RoomMessages.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <queue>
#include <set>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace Tools::Rooms {

using ClientId = std::uint32_t; // from 1
using RoomId = std::uint32_t;   // from 1

// Where the directory's answers go; the server sends them over the network.
class Outbox {
public:
    virtual ~Outbox() = default;
    virtual void Send(std::span<const ClientId> recipients, const Engine::Rooms::ServerMessage& message,
                      bool reliable) = 0;
};

struct DirectoryLimits {
    std::size_t maxRooms = 4095;
    std::size_t maxPlayers = 2;      // per room
    std::uint32_t maxTtlMs = 300000; // for both time-to-live values
    // The longest empty-room time-to-live: a match needs its room for seconds after the last
    // player left, not minutes, and a room nobody is in holds a place of the server's.
    std::uint32_t maxEmptyRoomTtlMs = 10000;
    // Rooms that one client, and one address (its clients together), created and that are still
    // there; and how many rooms each may create a second (in bursts of that many live rooms).
    std::size_t roomsPerClient = 4;
    std::size_t roomsPerAddress = 64;
    double creationsPerClientSecond = 1;
    double creationsPerAddressSecond = 16;
};

// Creations refused by the bounds on clients and addresses, counted since start.
struct CreationRefusals {
    std::uint64_t ttl = 0;   // an empty-room time-to-live over the longest
    std::uint64_t rooms = 0; // the client or its address holds as many rooms as it may
    std::uint64_t rate = 0;  // the client or its address created rooms too fast
};

// The rooms of one server and the greeted clients in them. Every operation runs to its end before
// the next starts (the server has one thread), so a join can never take a place that another join
// took: there is nothing to lock.
//
// Joinable rooms (open, visible, not full) are indexed per application version and per property
// value, so a random join looks at the rooms holding the filter's rarest value only, oldest first.
// A player whose connection was lost keeps its place for the room's player time-to-live; a room
// without active players lives on for its empty-room time-to-live and is then removed.
class RoomDirectory {
public:
    RoomDirectory(Outbox& outbox, DirectoryLimits limits, std::function<std::int64_t()> nowMs);

    // `address`: where the client connects from; its clients share the address's bounds.
    void AddClient(ClientId client, std::string_view appVersion, std::string_view nickname,
                   std::uint32_t address = 0);
    // `lost`: the connection dropped without a goodbye, so the player's place is kept a while.
    void RemoveClient(ClientId client, bool lost);
    void SetNickname(ClientId client, std::string_view nickname);

    void JoinRandom(ClientId client, const Engine::Rooms::JoinRandomRoom& request);
    void Create(ClientId client, const Engine::Rooms::CreateRoom& request);
    // These answer false when the client is in no room (nothing is done).
    bool SetFlags(ClientId client, const Engine::Rooms::SetRoomFlags& request);
    bool Leave(ClientId client);
    // Sends the event to the room's other active players; answers how many, or none when the client
    // is in no room.
    std::optional<std::size_t> Relay(ClientId client, const Engine::Rooms::RaiseEvent& event, bool reliable);

    // Ends the time-to-live values that have run out.
    void Expire();
    // When Expire next has work; none when no time-to-live runs.
    std::optional<std::int64_t> NextDeadline() const;

    std::size_t clientCount() const { return clients_.size(); }
    std::size_t roomCount() const { return rooms_.size(); }
    const CreationRefusals& refusals() const { return refusals_; }

private:
    // Creations allowed: `tokens` of at most the live-room bound, refilled at the rate.
    struct Allowance {
        double tokens = 0;
        std::int64_t refilledAt = 0;
    };
    struct Client {
        std::string appVersion;
        std::string nickname;
        RoomId room = 0;
        std::uint32_t address = 0;
        std::size_t roomsCreated = 0; // still there
        Allowance creations;
    };
    struct Address {
        std::size_t clients = 0;
        std::size_t roomsCreated = 0; // still there
        Allowance creations;
    };
    struct Member {
        ClientId client = 0; // 0 while the player's connection is lost
        std::uint32_t actor = 0;
        std::string nickname;
        std::int64_t inactiveUntil = 0;
    };
    struct Room {
        RoomId id = 0;
        std::string appVersion;
        std::uint8_t maxPlayers = 2;
        bool isOpen = true;
        bool isVisible = true;
        std::uint32_t emptyRoomTtlMs = 0;
        std::uint32_t playerTtlMs = 0;
        std::vector<std::pair<std::string, std::int32_t>> properties;
        std::vector<std::string> lobbyProperties;
        std::vector<Member> members; // by actor
        std::uint32_t nextActor = 1;
        std::int64_t emptyUntil = -1; // set while no player is active
        bool indexed = false;
        ClientId creator = 0; // 0 once the creator is gone
        std::uint32_t creatorAddress = 0;
    };
    // The active players a message goes to, held without allocating: a room has at most
    // maxRoomPlayers of them.
    class Recipients {
    public:
        void Add(ClientId client) {
            if (count_ < ids_.size()) {
                ids_[count_++] = client;
            }
        }
        operator std::span<const ClientId>() const { return {ids_.data(), count_}; }
        std::size_t size() const { return count_; }

    private:
        std::array<ClientId, Engine::Rooms::maxRoomPlayers> ids_{};
        std::size_t count_ = 0;
    };
    // A room is indexed under its version alone and under its version with each of its properties.
    struct IndexKey {
        std::string appVersion;
        bool hasProperty = false;
        std::string key;
        std::int32_t value = 0;
        auto operator<=>(const IndexKey&) const = default;
    };

    void Refill(Allowance& allowance, std::size_t burst, double perSecond, std::int64_t now);
    void ForgetAddress(std::uint32_t address);
    bool Joinable(const Room& room) const;
    void Reindex(Room& room);
    std::vector<IndexKey> KeysOf(const Room& room) const;
    bool Matches(const Room& room, const Engine::Rooms::JoinRandomRoom& request) const;
    RoomId NewRoomId();
    void Enter(Room& room, ClientId client, bool created);
    // Takes the member out and tells the room's other players.
    void RemoveMember(Room& room, std::uint32_t actor);
    void CheckEmpty(Room& room);
    void Destroy(Room& room);
    Recipients ActiveMembers(const Room& room, ClientId except = 0) const;
    void Schedule(std::int64_t at, RoomId room);

    Outbox& outbox_;
    DirectoryLimits limits_;
    std::function<std::int64_t()> now_;
    std::unordered_map<ClientId, Client> clients_;
    std::unordered_map<RoomId, Room> rooms_;
    std::unordered_map<std::uint32_t, Address> addresses_;
    CreationRefusals refusals_;
    std::map<IndexKey, std::set<RoomId>> index_;
    RoomId nextRoomId_ = 1;
    // Rooms with a time-to-live running, soonest first; an entry may be stale (checked when due).
    std::priority_queue<std::pair<std::int64_t, RoomId>, std::vector<std::pair<std::int64_t, RoomId>>,
                        std::greater<>>
        deadlines_;
};

} // namespace Tools::Rooms
