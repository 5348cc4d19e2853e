/*
 * Turns the server's command-line arguments into options and holds the help text. Parse walks the
 * arguments once, writing into the caller's CommandLine as it goes, and stops with a message at
 * the first one it cannot take. Numeric values pass through Number, which checks their range;
 * paths, the address and the URL are stored as given.
 */
#include "tools/gameserver/CommandLine.h"

#include <charconv>

namespace Tools::GameServer {
namespace {

// A whole decimal number within [least, most], or none.
std::optional<size_t> Number(const std::string& value, size_t least, size_t most) {
    size_t number = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // from_chars stops at the first character it cannot use, so the check of `end` refuses "80x".
    // An empty value, a sign, a leading space or a number too big for size_t already sets `error`.
    if (error != std::errc() || end != value.data() + value.size() || number < least || number > most) {
        return std::nullopt;
    }
    return number;
}

} // namespace

// The address, port and data file defaults are plain text here and must be kept in step with
// ServerOptions by hand; the computed ones follow by themselves.
std::string CommandLine::Usage() {
    return "Usage: gameserver [options]\n"
           "  --address ADDR     address to listen on (default 127.0.0.1, loopback only)\n"
           "  --port N           port to listen on (default 8642; 0: a free port, printed at start)\n"
           "  --data FILE        the SQLite data file (default gameserver.sqlite)\n"
           "  --settings FILE    the settings file (default " +
           ServerOptions::DefaultSettingsFile().string() +
           ")\n"
           "  --public-url URL   the address the game reaches the server at (default http://ADDR:PORT/)\n"
           "  --secret-file FILE the secret of the players' public ids in rankings (default: the data\n"
           "                     file's name followed by .secret, made at the first start)\n"
           "  --workers N        threads answering requests (default " +
           std::to_string(ServerOptions::DefaultWorkers()) +
           ", this machine's threads within 4 and 32)\n"
           "  --connections N    connections open at once (default " +
           std::to_string(Limits::defaultConnections) +
           ")\n"
           "  --connections-per-address N  connections open at once from one address (default " +
           std::to_string(Limits::defaultConnectionsPerAddress) +
           ")\n"
           "  --stats-summary    print, per player of the data file, the registrations, the logins and the\n"
           "                     statistics records of each kind, then end (the server may be running)\n"
           "  --help             this text\n"
           "SIGINT and SIGTERM stop the server cleanly.\n";
}

// After an error `line` keeps what the earlier arguments set. A repeated option overwrites:
// "--port 1 --port 2" leaves 2.
std::optional<std::string> CommandLine::Parse(const std::vector<std::string>& arguments, CommandLine& line) {
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        if (flag == "--help") {
            line.help = true;
            continue;
        }
        if (flag == "--stats-summary") {
            line.statsSummary = true;
            continue;
        }
        // Checked before the value is looked for, so an unknown last argument is reported as
        // unknown. It also means that the final else below can only be --public-url; a new option
        // must be added here and get its own branch.
        if (flag != "--address" && flag != "--port" && flag != "--data" && flag != "--settings" &&
            flag != "--public-url" && flag != "--secret-file" && flag != "--workers" && flag != "--connections" &&
            flag != "--connections-per-address") {
            return "unknown option " + flag;
        }
        if (i + 1 == arguments.size()) {
            return flag + " needs a value";
        }
        // Steps over the value, so it is never read as an option: "--data --help" names a file
        // "--help".
        const std::string& value = arguments[++i];
        if (flag == "--address") {
            line.options.address = value;
        } else if (flag == "--port") {
            // The upper bound also keeps the cast to int below from losing anything.
            auto port = Number(value, 0, 65535);
            if (!port) {
                return "--port needs a number from 0 to 65535, not '" + value + "'";
            }
            line.options.port = static_cast<int>(*port);
        } else if (flag == "--workers") {
            auto workers = Number(value, 1, 256);
            if (!workers) {
                return "--workers needs a number from 1 to 256, not '" + value + "'";
            }
            line.options.workers = *workers;
        } else if (flag == "--connections" || flag == "--connections-per-address") {
            auto count = Number(value, 1, Limits::connectionsLimit);
            if (!count) {
                return flag + " needs a number from 1 to " + std::to_string(Limits::connectionsLimit) + ", not '" +
                       value + "'";
            }
            (flag == "--connections" ? line.options.connections : line.options.connectionsPerAddress) = *count;
        } else if (flag == "--data") {
            line.options.dataFile = value;
        } else if (flag == "--settings") {
            line.options.settingsFile = value;
        } else if (flag == "--secret-file") {
            line.options.secretFile = value;
        } else {
            line.options.publicUrl = value;
        }
    }
    return std::nullopt;
}

} // namespace Tools::GameServer
