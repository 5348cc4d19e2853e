#pragma once

#include "tools/gameserver/RequestFields.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Tools::GameServer {

class PublicIds;
class Store;

// Each player's nickname, stored as sent, with the player's public id beside it, so that the
// nicknames of a ranking's rows can be looked up by the ids the ranking shows.
class Nicknames {
public:
    // Gives every stored nickname the public id of the current secret (all of them again when the
    // secret changed).
    Nicknames(Store& store, const PublicIds& publicIds);

    void Set(const PlayerKey& player, const std::string& nickname);
    std::optional<std::string> Get(const PlayerKey& player);
    // The nicknames of those of the players that have one, by the ids asked with: player ids or
    // public ids.
    std::map<std::string, std::string> Get(const std::string& gamename, const std::vector<std::string>& ids);

private:
    Store& store_;
    const PublicIds& publicIds_;
};

} // namespace Tools::GameServer
