#pragma once

#include "core/connection/RoomServerAddress.h"

#include <optional>
#include <string>

namespace Common::Utils {

// The addresses of the game server and of the cross-promotion server. Host names, domains and the
// port are deployment configuration, read from the built-in resource "Config/servers"
// (data/Config/servers.json); the schemes, the trailing "/" and the "/jsonrpc" path are fixed here.
// A game-server address given to the engine (--server-url or GAME_SERVER_URL) replaces both
// game-server addresses in every build; a room server given to it (--room-server or
// ROOM_SERVER_ADDRESS) replaces both room-server addresses.
class ServerURL {
public:
    static constexpr const char* configurationPath = "Config/servers";

    // "https://" + production host + "/".
    static std::string GetProductionServerURL();
    // "https://" + development host prefix + suffix + development domain + "/".
    static std::string GetDevServerURL(const std::string& suffix = "dev");
    // "https://" + production cross-promotion host + "/jsonrpc".
    static std::string GetLumoProductionServerURL();
    // "http://" + development cross-promotion host + ":" + port + "/jsonrpc".
    static std::string GetLumoDevServerURL();

    // The room server ("roomServer": production or development host, port, port count).
    static RoomServerAddress GetProductionRoomServer();
    static RoomServerAddress GetDevRoomServer();

    // The game-server address given to the engine, made to end in "/"; empty when none was given.
    static std::string GetConfiguredServerURL();
    // The cross-promotion request address given to the engine, as given; empty when none was.
    static std::string GetConfiguredCrosspromoURL();
    // The room server given to the engine; none when none was given (or it is not "host:port",
    // which the command line refuses before the engine starts).
    static std::optional<RoomServerAddress> GetConfiguredRoomServer();
};

} // namespace Common::Utils
