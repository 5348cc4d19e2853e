#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Common::Utils {

// Where the room server listens: a host (a name or a dotted address), its first port and how many
// consecutive ports its hosts take.
struct RoomServerAddress {
    std::string host;
    std::uint16_t port = 0;
    int portCount = 1;

    bool operator==(const RoomServerAddress&) const = default;
    // "host:port".
    std::string ToString() const;
};

// "host:port" with a port from 1 to 65535; none for anything else.
std::optional<RoomServerAddress> ParseRoomServerAddress(std::string_view text);

} // namespace Common::Utils
