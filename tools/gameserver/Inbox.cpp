#include "tools/gameserver/Inbox.h"

#include "tools/gameserver/Database.h"

namespace Tools::GameServer {

void Inbox::Add(const PlayerKey& player, const std::string& message, int64_t now) {
    database_.Prepare("INSERT INTO inbox(gamename, player_id, message, created) VALUES(?, ?, ?, ?)")
        .Bind(1, player.gamename)
        .Bind(2, player.playerId)
        .Bind(3, message)
        .Bind(4, now)
        .Run();
}

std::vector<std::string> Inbox::Messages(const PlayerKey& player, size_t limit) {
    Statement query = database_.Prepare(
        "SELECT message FROM inbox WHERE gamename = ? AND player_id = ? ORDER BY id LIMIT ?");
    query.Bind(1, player.gamename).Bind(2, player.playerId).Bind(3, static_cast<int64_t>(limit));
    std::vector<std::string> messages;
    while (query.Step()) {
        messages.push_back(query.Text(0));
    }
    return messages;
}

void Inbox::MarkReceived(const PlayerKey& player, const std::string& message) {
    database_
        .Prepare("DELETE FROM inbox WHERE id = (SELECT id FROM inbox WHERE gamename = ? AND player_id = ? AND "
                 "message = ? ORDER BY id LIMIT 1)")
        .Bind(1, player.gamename)
        .Bind(2, player.playerId)
        .Bind(3, message)
        .Run();
}

void Inbox::Clear(const PlayerKey& player) {
    database_.Prepare("DELETE FROM inbox WHERE gamename = ? AND player_id = ?")
        .Bind(1, player.gamename)
        .Bind(2, player.playerId)
        .Run();
}

void Inbox::DropOlderThan(int64_t cutoff) {
    database_.Prepare("DELETE FROM inbox WHERE created < ?").Bind(1, cutoff).Run();
}

} // namespace Tools::GameServer
