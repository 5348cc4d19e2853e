#pragma once

#include "core/connection/RoomServerAddress.h"
#include "core/managers/Manager.h"

#include <functional>
#include <string>

namespace Common::Managers {

// The game's identity at the game server and the addresses of the game server, of the room server
// and of the cross-promotion server: development servers in development builds, production ones
// otherwise. A game-server address given to the engine (--server-url or GAME_SERVER_URL) is the
// game-server base address in every build, taken as given (scheme included) and made to end in
// "/"; a room server given to it (--room-server or ROOM_SERVER_ADDRESS) is the room server.
class ConnectionInfoManager : public Manager {
public:
    // The game's identifier at the servers ("gamename" of the common request form).
    std::string gameName;
    // The variable text in the development game server's host name.
    std::string devServerSuffix = "dev";

    // The game-server base address, ending in "/" (worked out at every read).
    std::string homeURL() const;
    // The room server the multiplayer transport connects to.
    static Common::Utils::RoomServerAddress roomServer();
    // The cross-promotion endpoint: the one given to the engine (--crosspromo-url or CROSSPROMO_URL)
    // as given, else the deployment's; the development one stays on plain http.
    std::string crosspromoUrl() const;
    // The address with a leading "http://" turned into "https://"; any other address unchanged.
    static std::string HttpToHttps(const std::string& url);
    // One request to the game server's base address with the common form; onPing(true) on
    // success, onPing(false) on failure.
    void Ping(std::function<void(bool)> onPing);

protected:
    void Init() override {}
};

} // namespace Common::Managers
