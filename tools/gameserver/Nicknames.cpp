#include "tools/gameserver/Nicknames.h"

#include "tools/gameserver/Database.h"

namespace Tools::GameServer {

void Nicknames::Set(const PlayerKey& player, const std::string& nickname) {
    database_
        .Prepare("INSERT INTO nicknames(gamename, player_id, nickname) VALUES(?, ?, ?) "
                 "ON CONFLICT(gamename, player_id) DO UPDATE SET nickname = excluded.nickname")
        .Bind(1, player.gamename)
        .Bind(2, player.playerId)
        .Bind(3, nickname)
        .Run();
}

std::optional<std::string> Nicknames::Get(const PlayerKey& player) {
    Statement query = database_.Prepare("SELECT nickname FROM nicknames WHERE gamename = ? AND player_id = ?");
    query.Bind(1, player.gamename).Bind(2, player.playerId);
    if (query.Step()) {
        return query.Text(0);
    }
    return std::nullopt;
}

std::map<std::string, std::string> Nicknames::Get(const std::string& gamename,
                                                  const std::vector<std::string>& playerIds) {
    std::map<std::string, std::string> found;
    for (const std::string& id : playerIds) {
        if (auto nickname = Get(PlayerKey{gamename, id})) {
            found.emplace(id, std::move(*nickname));
        }
    }
    return found;
}

} // namespace Tools::GameServer
