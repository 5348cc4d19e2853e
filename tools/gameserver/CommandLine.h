#pragma once

#include "tools/gameserver/GameServer.h"

#include <optional>
#include <string>
#include <vector>

namespace Tools::GameServer {

struct CommandLine {
    ServerOptions options;
    bool help = false;
    // Print what the statistics requests stored in the data file, then end (--stats-summary).
    bool statsSummary = false;

    static std::string Usage();
    // Fills `line` from the arguments; answers what is wrong with them, if anything.
    static std::optional<std::string> Parse(const std::vector<std::string>& arguments, CommandLine& line);
};

} // namespace Tools::GameServer
