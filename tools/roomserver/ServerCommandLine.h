#pragma once

#include "tools/roomserver/RoomServer.h"
#include "tools/roomserver/ServerLog.h"

#include <optional>
#include <string>
#include <vector>

namespace Tools::Rooms {

struct ServerCommandLine {
    RoomServerOptions options;
    ServerLogLevel logLevel = ServerLogLevel::Info;
    bool stats = false; // a line of figures a second on stdout
    bool help = false;
};

// The options of the roomserver program; none, with `error` set, when one is unknown or its value
// unreadable or out of range.
std::optional<ServerCommandLine> ParseServerCommandLine(const std::vector<std::string>& arguments,
                                                        std::string& error);
std::string ServerUsage();

} // namespace Tools::Rooms
