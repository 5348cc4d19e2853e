/*
 * Keeps messages as table rows whose ids give their order. Adding, confirming and clearing are
 * each a write transaction, while reading uses the calling thread's own connection and removes
 * nothing. A message therefore comes back on each read until it is confirmed, cleared or dropped
 * for its age.
 */
#include "tools/gameserver/Inbox.h"

#include "tools/gameserver/Database.h"
#include "tools/gameserver/Store.h"

namespace Tools::GameServer {

// Equal texts are not merged: adding the same message twice stores two rows, which are confirmed
// one by one.
void Inbox::Add(const PlayerKey& player, const std::string& message, int64_t now) {
    WriteTransaction transaction(store_);
    transaction.database()
        .Prepare("INSERT INTO inbox(gamename, player_id, message, created) VALUES(?, ?, ?, ?)")
        .Bind(1, player.gamename)
        .Bind(2, player.playerId)
        .Bind(3, message)
        .Bind(4, now)
        .Run();
    transaction.Commit();
}

std::vector<std::string> Inbox::Messages(const PlayerKey& player, size_t limit) {
    Statement query = store_.Local().Prepare(
        "SELECT message FROM inbox WHERE gamename = ? AND player_id = ? ORDER BY id LIMIT ?");
    query.Bind(1, player.gamename).Bind(2, player.playerId).Bind(3, static_cast<int64_t>(limit));
    std::vector<std::string> messages;
    while (query.Step()) {
        messages.push_back(query.Text(0));
    }
    return messages;
}

void Inbox::MarkReceived(const PlayerKey& player, const std::string& message) {
    WriteTransaction transaction(store_);
    // The game confirms by text, not by id, so the subquery picks a single row. With equal
    // messages under ids 4 and 9, the first call deletes 4 and the second deletes 9.
    transaction.database()
        .Prepare("DELETE FROM inbox WHERE id = (SELECT id FROM inbox WHERE gamename = ? AND player_id = ? AND "
                 "message = ? ORDER BY id LIMIT 1)")
        .Bind(1, player.gamename)
        .Bind(2, player.playerId)
        .Bind(3, message)
        .Run();
    transaction.Commit();
}

void Inbox::Clear(const PlayerKey& player) {
    WriteTransaction transaction(store_);
    transaction.database()
        .Prepare("DELETE FROM inbox WHERE gamename = ? AND player_id = ?")
        .Bind(1, player.gamename)
        .Bind(2, player.playerId)
        .Run();
    transaction.Commit();
}

void Inbox::DropOlderThan(int64_t cutoff) {
    WriteTransaction transaction(store_);
    // The comparison is strict: a message created exactly at the cutoff stays.
    transaction.database().Prepare("DELETE FROM inbox WHERE created < ?").Bind(1, cutoff).Run();
    transaction.Commit();
}

} // namespace Tools::GameServer
