#pragma once

#include <string>

namespace Common::Utils {

// The addresses of the game server and of the cross-promotion server. Host names, domains and the
// port are deployment configuration, read from the built-in resource "Config/servers"
// (data/Config/servers.json); the schemes, the trailing "/" and the "/jsonrpc" path are fixed here.
// A game-server address given to the engine (--server-url or GAME_SERVER_URL) replaces both
// game-server addresses in every build.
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

    // The game-server address given to the engine, made to end in "/"; empty when none was given.
    static std::string GetConfiguredServerURL();
};

} // namespace Common::Utils
