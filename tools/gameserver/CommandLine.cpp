#include "tools/gameserver/CommandLine.h"

#include <charconv>

namespace Tools::GameServer {

std::string CommandLine::Usage() {
    return "Usage: gameserver [options]\n"
           "  --address ADDR     address to listen on (default 127.0.0.1, loopback only)\n"
           "  --port N           port to listen on (default 8642; 0: a free port, printed at start)\n"
           "  --data FILE        the SQLite data file (default gameserver.sqlite)\n"
           "  --settings FILE    the settings file (default " +
           ServerOptions::DefaultSettingsFile().string() +
           ")\n"
           "  --public-url URL   the address the game reaches the server at (default http://ADDR:PORT/)\n"
           "  --stats-summary    print, per player of the data file, the registrations, the logins and the\n"
           "                     statistics records of each kind, then end (the server may be running)\n"
           "  --help             this text\n"
           "SIGINT and SIGTERM stop the server cleanly.\n";
}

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
        if (flag != "--address" && flag != "--port" && flag != "--data" && flag != "--settings" &&
            flag != "--public-url") {
            return "unknown option " + flag;
        }
        if (i + 1 == arguments.size()) {
            return flag + " needs a value";
        }
        const std::string& value = arguments[++i];
        if (flag == "--address") {
            line.options.address = value;
        } else if (flag == "--port") {
            int port = -1;
            auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), port);
            if (error != std::errc() || end != value.data() + value.size() || port < 0 || port > 65535) {
                return "--port needs a number from 0 to 65535, not '" + value + "'";
            }
            line.options.port = port;
        } else if (flag == "--data") {
            line.options.dataFile = value;
        } else if (flag == "--settings") {
            line.options.settingsFile = value;
        } else {
            line.options.publicUrl = value;
        }
    }
    return std::nullopt;
}

} // namespace Tools::GameServer
