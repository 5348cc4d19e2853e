#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// A moment written as UTC date and time, "2026-01-01T00:00:00Z" (the "Z" may be left out); null
// for any other text or an impossible date.
std::optional<std::chrono::system_clock::time_point> ParseUtcTime(std::string_view text);
// The moment as "2026-01-01T00:00:00Z", to the whole second below it.
std::string FormatUtcTime(std::chrono::system_clock::time_point moment);

} // namespace Engine
