/*
 * Converts a room server address to and from text; the text has no port count, so a parsed address
 * gets 1.
 */
#include "core/connection/RoomServerAddress.h"

#include <charconv>

namespace Common::Utils {

std::string RoomServerAddress::ToString() const {
    return host + ":" + std::to_string(port);
}

std::optional<RoomServerAddress> ParseRoomServerAddress(std::string_view text) {
    // Splitting at the last colon leaves earlier ones in the host: "::1:7000" gives "::1" and
    // 7000.
    size_t colon = text.rfind(':');
    if (colon == std::string_view::npos || colon == 0) {
        return std::nullopt;
    }
    std::string_view digits = text.substr(colon + 1);
    unsigned port = 0;
    auto [end, rc] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    // from_chars stops at the first non-digit, so the end check refuses "70x"; the range check
    // must precede the narrowing cast.
    if (rc != std::errc() || end != digits.data() + digits.size() || port < 1 || port > 65535) {
        return std::nullopt;
    }
    return RoomServerAddress{std::string(text.substr(0, colon)), static_cast<std::uint16_t>(port), 1};
}

} // namespace Common::Utils
