/*
 * Converts between time points and UTC text at whole-second precision, using the date library for
 * both directions.
 */
#include "engine/time/UtcTime.h"

#include <date/date.h>
#include <sstream>
#include <string>

namespace Engine {

std::optional<std::chrono::system_clock::time_point> ParseUtcTime(std::string_view text) {
    if (text.ends_with('Z')) {
        text.remove_suffix(1);
    }
    std::istringstream in{std::string(text)};
    date::sys_seconds moment;
    in >> date::parse("%Y-%m-%dT%H:%M:%S", moment);
    // The whole text must be consumed: "2026-01-01T00:00:00.5" leaves ".5" unread and gives null.
    if (in.fail() || in.peek() != std::char_traits<char>::eof()) {
        return std::nullopt;
    }
    return moment;
}

std::string FormatUtcTime(std::chrono::system_clock::time_point moment) {
    return date::format("%Y-%m-%dT%H:%M:%SZ", date::floor<std::chrono::seconds>(moment));
}

} // namespace Engine
