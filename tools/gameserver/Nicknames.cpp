/*
 * Stores nicknames by game and player id, with a public id derived from the player id in the same
 * row. The constructor first brings the stored public ids in line with the current secret, since
 * lookups by public id compare against that column. After that, Set writes both values together,
 * and the lookups read through store_.Local() without a write transaction.
 */
#include "tools/gameserver/Nicknames.h"

#include "tools/gameserver/Database.h"
#include "tools/gameserver/PublicIds.h"
#include "tools/gameserver/Store.h"

#include <utility>

namespace Tools::GameServer {
namespace {

constexpr const char* fingerprintName = "public_id_fingerprint";

} // namespace

Nicknames::Nicknames(Store& store, const PublicIds& publicIds) : store_(store), publicIds_(publicIds) {
    WriteTransaction transaction(store_);
    Database& database = transaction.database();
    std::string stored;
    {
        // When the name has no row yet, stored stays empty, which differs from every fingerprint,
        // so all the nicknames get their public ids computed below.
        Statement query = database.Prepare("SELECT value FROM server_state WHERE name = ?");
        query.Bind(1, fingerprintName);
        if (query.Step()) {
            stored = query.Text(0);
        }
    }
    const std::string fingerprint = publicIds_.Fingerprint();
    std::vector<std::pair<std::string, std::string>> missing;
    {
        // A matching fingerprint means the ids already present are still right, so only the rows
        // without one are filled in. The rows are gathered in a list first, so that the updates
        // don't change the table while this query is still walking it.
        Statement query = database.Prepare(
            stored == fingerprint ? "SELECT gamename, player_id FROM nicknames WHERE public_id IS NULL"
                                  : "SELECT gamename, player_id FROM nicknames");
        while (query.Step()) {
            missing.emplace_back(query.Text(0), query.Text(1));
        }
    }
    for (const auto& [gamename, playerId] : missing) {
        database.Prepare("UPDATE nicknames SET public_id = ? WHERE gamename = ? AND player_id = ?")
            .Bind(1, publicIds_.Of(playerId))
            .Bind(2, gamename)
            .Bind(3, playerId)
            .Run();
    }
    // Written in the same transaction as the ids it vouches for. Stored apart from them, it could
    // match at the next start while some rows still held ids of the old secret.
    database.Prepare("INSERT INTO server_state(name, value) VALUES(?, ?) ON CONFLICT(name) DO UPDATE SET value = "
                     "excluded.value")
        .Bind(1, fingerprintName)
        .Bind(2, fingerprint)
        .Run();
    transaction.Commit();
}

void Nicknames::Set(const PlayerKey& player, const std::string& nickname) {
    WriteTransaction transaction(store_);
    transaction.database()
        .Prepare("INSERT INTO nicknames(gamename, player_id, nickname, public_id) VALUES(?, ?, ?, ?) "
                 "ON CONFLICT(gamename, player_id) DO UPDATE SET nickname = excluded.nickname, "
                 "public_id = excluded.public_id")
        .Bind(1, player.gamename)
        .Bind(2, player.playerId)
        .Bind(3, nickname)
        .Bind(4, publicIds_.Of(player.playerId))
        .Run();
    transaction.Commit();
}

std::optional<std::string> Nicknames::Get(const PlayerKey& player) {
    Statement query = store_.Local().Prepare("SELECT nickname FROM nicknames WHERE gamename = ? AND player_id = ?");
    query.Bind(1, player.gamename).Bind(2, player.playerId);
    if (query.Step()) {
        return query.Text(0);
    }
    return std::nullopt;
}

// The result is keyed by the id as asked, so a caller can match it without knowing which kind it
// was. Ids without a nickname are left out, and an id given twice appears once.
std::map<std::string, std::string> Nicknames::Get(const std::string& gamename, const std::vector<std::string>& ids) {
    std::map<std::string, std::string> found;
    for (const std::string& id : ids) {
        if (PublicIds::IsPublicId(id)) {
            Statement query =
                store_.Local().Prepare("SELECT nickname FROM nicknames WHERE gamename = ? AND public_id = ? LIMIT 1");
            query.Bind(1, gamename).Bind(2, id);
            if (query.Step()) {
                found.emplace(id, query.Text(0));
                continue;
            }
        }
        // Also reached by an id that looks public but matched no row, since a player id may happen
        // to have that form.
        if (auto nickname = Get(PlayerKey{gamename, id})) {
            found.emplace(id, std::move(*nickname));
        }
    }
    return found;
}

} // namespace Tools::GameServer
