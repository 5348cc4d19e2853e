#pragma once

#include "tools/crosspromoserver/CrosspromoServer.h"

#include <optional>
#include <string>
#include <vector>

namespace Tools::Crosspromo {

struct CommandLine {
    ServerOptions options;
    bool help = false;

    static std::string Usage();
    // Fills `line` from the arguments; answers what is wrong with them, if anything.
    static std::optional<std::string> Parse(const std::vector<std::string>& arguments, CommandLine& line);
};

} // namespace Tools::Crosspromo
