#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tools::Rooms {

enum class ServerLogLevel { Error, Warning, Info, Debug };

std::optional<ServerLogLevel> ParseLogLevel(std::string_view name);

// The room server's log: one line per entry on stderr, up to the level set (Info by default).
// Called from the server's thread only, and from the main thread before and after it runs.
class ServerLog {
public:
    static void SetLevel(ServerLogLevel level);
    static bool Enabled(ServerLogLevel level);
    static void Write(ServerLogLevel level, std::string_view text);
};

} // namespace Tools::Rooms
