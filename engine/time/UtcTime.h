#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace Engine {

// A moment written as UTC date and time, "2026-01-01T00:00:00Z" (the "Z" may be left out); null
// for any other text or an impossible date.
std::optional<std::chrono::system_clock::time_point> ParseUtcTime(std::string_view text);

} // namespace Engine
