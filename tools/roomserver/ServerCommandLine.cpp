/*
 * Turns command-line arguments into the server's options, a log level and the stats and help
 * switches, and holds the usage text. Parsing starts from a default-constructed line, so an option
 * that is not given keeps its default. WalkOptions is handed two callbacks, one for names that
 * stand alone and one for names with a value, and both write straight into that line. The line is
 * returned only when the walk succeeds, so a half-filled one never reaches the caller.
 */
#include "tools/roomserver/ServerCommandLine.h"

#include "tools/common/OptionWalk.h"
#include "tools/roomserver/NumberOption.h"

#include <cmath>

namespace Tools::Rooms {

// The defaults and the limit of 16 players are typed out here, so a change in RoomServerOptions or
// in the ranges below must be repeated in this text.
std::string ServerUsage() {
    return "usage: roomserver [options]\n"
           "  --address A            listen address (default 127.0.0.1; 0.0.0.0: every interface)\n"
           "  --port P               first port (default 7420; 0: any free one)\n"
           "  --max-clients N        clients held (default 4095; beyond 4,095 more hosts listen on the\n"
           "                         following ports)\n"
           "  --max-rooms N          rooms held (default 4095)\n"
           "  --max-players N        players per room (default 2, at most 16)\n"
           "  --peers-per-address N  connections from one address per host (default 16)\n"
           "  --timeout S            seconds before a silent client is dropped (default 5)\n"
           "  --max-ttl MS           longest room or player time-to-live a room may ask for (default "
           "300000)\n"
           "  --max-empty-ttl MS     longest empty-room time-to-live (default 10000)\n"
           "  --rooms-per-client N   rooms one client created that may be there at once (default 4)\n"
           "  --rooms-per-address N  the same for all clients of one address (default 64)\n"
           "  --creations-per-client R   rooms one client may create a second, in bursts (default 1)\n"
           "  --creations-per-address R  the same for all clients of one address (default 16)\n"
           "  --half-open-ms MS      how long a connection request waits for its acknowledgement (default 1500)\n"
           "  --half-open-per-address N  requests waiting at once from one address (default 4)\n"
           "  --half-open-per-host N     requests waiting at once per host (default: half its clients)\n"
           "  --log-level L          error, warning, info (default) or debug\n"
           "  --stats                a line of figures every second on stdout\n"
           "  --help                 this text\n"
           "SIGINT and SIGTERM stop the server cleanly.\n";
}

std::optional<ServerCommandLine> ParseServerCommandLine(const std::vector<std::string>& arguments,
                                                        std::string& error) {
    ServerCommandLine line;
    auto& options = line.options;
    auto flag = [&](const std::string& name) {
        // Both switches can only turn their field on, so repeating one changes nothing. Acting on
        // --help is left to the caller.
        if (name == "--stats" || name == "--help") {
            (name == "--stats" ? line.stats : line.help) = true;
            return true;
        }
        return false;
    };
    auto option = [&](const std::string& name, const std::string& value) {
        // Stays true for --address, whose text is taken as it is; RoomServer::Start resolves it
        // and reports a failure.
        bool ok = true;
        if (name == "--address") {
            options.address = value;
        } else if (name == "--port") {
            // The range covers the first port only. Port 65535 with 5000 clients passes here, but
            // needs two hosts, so Start refuses it.
            ok = ReadNumberOption<std::uint16_t>(value, 0, 65535, options.port);
        } else if (name == "--max-clients") {
            ok = ReadNumberOption<std::size_t>(value, 1, 1000000, options.maxClients);
        } else if (name == "--max-rooms") {
            ok = ReadNumberOption<std::size_t>(value, 1, 1000000, options.maxRooms);
        } else if (name == "--max-players") {
            ok = ReadNumberOption<std::size_t>(value, 1, 16, options.maxPlayers);
        } else if (name == "--peers-per-address") {
            ok = ReadNumberOption<std::size_t>(value, 1, RoomServer::peersPerHost, options.peersPerAddress);
        } else if (name == "--timeout") {
            double seconds = 0;
            ok = ReadNumberOption<double>(value, 0.1, 600, seconds);
            // Fractions of a second count: 2.5 becomes 2500 ms. Rounding keeps a product that
            // lands just below a whole number from losing a millisecond.
            options.timeoutMs = static_cast<std::uint32_t>(std::lround(seconds * 1000));
        } else if (name == "--max-ttl") {
            ok = ReadNumberOption<std::uint32_t>(value, 0, 86400000, options.maxTtlMs);
        } else if (name == "--max-empty-ttl") {
            ok = ReadNumberOption<std::uint32_t>(value, 0, 86400000, options.maxEmptyRoomTtlMs);
        } else if (name == "--rooms-per-client") {
            ok = ReadNumberOption<std::size_t>(value, 1, 1000000, options.roomsPerClient);
        } else if (name == "--rooms-per-address") {
            ok = ReadNumberOption<std::size_t>(value, 1, 1000000, options.roomsPerAddress);
        } else if (name == "--creations-per-client") {
            // Fractional rates are allowed, 0.5 being one room every two seconds, but zero is out
            // of range.
            ok = ReadNumberOption<double>(value, 0.001, 1000000, options.creationsPerClientSecond);
        } else if (name == "--creations-per-address") {
            ok = ReadNumberOption<double>(value, 0.001, 1000000, options.creationsPerAddressSecond);
        } else if (name == "--half-open-ms") {
            ok = ReadNumberOption<std::uint32_t>(value, 100, 60000, options.halfOpenMs);
        } else if (name == "--half-open-per-address") {
            ok = ReadNumberOption<std::size_t>(value, 1, RoomServer::peersPerHost, options.halfOpenPerAddress);
        } else if (name == "--half-open-per-host") {
            // Starts at 1 because 0 in the options means half of the host's peers, which leaving
            // the option out gives. Start also caps the value at the host's peers.
            ok = ReadNumberOption<std::size_t>(value, 1, RoomServer::peersPerHost, options.halfOpenPerHost);
        } else if (name == "--log-level") {
            auto level = ParseLogLevel(value);
            ok = level.has_value();
            // An unknown level stores Info, yet is still reported as a bad value through ok.
            line.logLevel = level.value_or(ServerLogLevel::Info);
        } else {
            // Returns at once, since ok could not tell an unknown name from a bad value.
            return OptionOutcome::Unknown;
        }
        return ok ? OptionOutcome::Taken : OptionOutcome::BadValue;
    };
    if (!WalkOptions(arguments, flag, option, error)) {
        return std::nullopt;
    }
    return line;
}

} // namespace Tools::Rooms
