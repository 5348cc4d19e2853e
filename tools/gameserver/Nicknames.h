#pragma once

#include "tools/gameserver/RequestFields.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Tools::GameServer {

class Database;

// Each player's nickname, stored as sent.
class Nicknames {
public:
    explicit Nicknames(Database& database) : database_(database) {}

    void Set(const PlayerKey& player, const std::string& nickname);
    std::optional<std::string> Get(const PlayerKey& player);
    // The nicknames of those of the players that have one.
    std::map<std::string, std::string> Get(const std::string& gamename, const std::vector<std::string>& playerIds);

private:
    Database& database_;
};

} // namespace Tools::GameServer
