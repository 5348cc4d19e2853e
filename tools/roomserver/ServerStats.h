#pragma once

#include "engine/net/rooms/protocol/RoomProtocol.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <string>

namespace Tools::Rooms {

// The room server's figures. Written by the server's thread; any thread may read them.
struct ServerStats {
    std::atomic<std::uint64_t> clients{0}; // connected now
    std::atomic<std::uint64_t> rooms{0};   // open now
    std::atomic<std::uint64_t> messagesIn{0};
    std::atomic<std::uint64_t> messagesOut{0};
    std::atomic<std::uint64_t> relayed{0}; // events delivered to another player
    std::atomic<std::uint64_t> halfOpen{0}; // connection requests waiting for their acknowledgement now
    std::atomic<std::uint64_t> connectionsRefused{0}; // requests dropped over the half-open bounds
    // Room creations refused: an empty-room time-to-live over the longest; the client or its
    // address holding as many rooms as it may; creating too fast.
    std::atomic<std::uint64_t> roomsRefusedTtl{0};
    std::atomic<std::uint64_t> roomsRefusedHeld{0};
    std::atomic<std::uint64_t> roomsRefusedRate{0};
    std::array<std::atomic<std::uint64_t>, Engine::Rooms::dropReasonCount> dropped{};

    std::uint64_t Dropped(Engine::Rooms::DropReason reason) const {
        return dropped[static_cast<std::size_t>(reason)].load();
    }
    std::uint64_t DroppedTotal() const;
};

// A copy of the counters at one moment, for the line a second.
struct StatsSnapshot {
    std::uint64_t messagesIn = 0, messagesOut = 0, relayed = 0;
    static StatsSnapshot Of(const ServerStats& stats);
};

// "clients 12 rooms 6 in/s 120 out/s 120 relayed/s 120 dropped short 0 oversized 0 ... half-open 0
// refused connections 0 rooms ttl 0 held 0 rate 0" with the rates since `previous`, `seconds` ago,
// and the drops and refusals since start.
std::string StatsLine(const ServerStats& stats, const StatsSnapshot& previous, double seconds);

} // namespace Tools::Rooms
