/*
 * Turns the server's command line into ServerOptions and writes the help text. WalkOptions pairs
 * names with values, while the two lambdas in Parse decide what each name means and store its
 * value straight into the caller's object.
 */
#include "tools/crosspromoserver/CommandLine.h"

#include "tools/common/OptionWalk.h"

#include <charconv>

namespace Tools::Crosspromo {

// The address and port defaults are written out here and have to be kept equal to those in
// ServerOptions; the folder is asked for.
std::string CommandLine::Usage() {
    return "Usage: crosspromoserver [options]\n"
           "  --address ADDR     address to listen on (default 127.0.0.1, loopback only)\n"
           "  --port N           port to listen on (default 8069; 0: a free port, printed at start)\n"
           "  --campaigns DIR    the folder of campaigns.json and its pictures (default " +
           ServerOptions::DefaultCampaignsFolder().string() +
           ")\n"
           "  --public-url URL   the address the game reaches the server at (default http://ADDR:PORT/)\n"
           "  --help             this text\n"
           "SIGINT and SIGTERM stop the server cleanly.\n";
}

// Values are stored as they are met: a repeated option overrides the earlier one, and after an
// error `line` keeps what came before it. --help does not end the walk, so a later fault is still
// reported.
std::optional<std::string> CommandLine::Parse(const std::vector<std::string>& arguments, CommandLine& line) {
    std::string error;
    const bool parsed = WalkOptions(
        arguments,
        [&](const std::string& flag) {
            if (flag == "--help") {
                line.help = true;
                return true;
            }
            return false;
        },
        [&](const std::string& name, const std::string& value) {
            if (name == "--address") {
                line.options.address = value;
            } else if (name == "--port") {
                int port = -1;
                auto [end, failed] = std::from_chars(value.data(), value.data() + value.size(), port);
                // from_chars stops at the first character that is no digit, so the end check
                // refuses "80x". An empty value or one too large for an int sets `failed`, and
                // 70000 parses but fails the range.
                if (failed != std::errc() || end != value.data() + value.size() || port < 0 || port > 65535) {
                    return OptionOutcome::BadValue;
                }
                line.options.port = port;
            } else if (name == "--campaigns") {
                line.options.campaignsFolder = value;
            } else if (name == "--public-url") {
                line.options.publicUrl = value;
            } else {
                return OptionOutcome::Unknown;
            }
            return OptionOutcome::Taken;
        },
        error);
    return parsed ? std::nullopt : std::optional<std::string>(error);
}

} // namespace Tools::Crosspromo
