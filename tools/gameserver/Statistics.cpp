/*
 * Writes the players and stats tables from the statistics requests. Register and Login each insert
 * or update one player row in a single statement, so neither has to look first whether the player
 * exists. Track charges a batch to the player's daily allowance and then adds one row per record.
 * Each method holds one WriteTransaction and must reach Commit for its rows to stay.
 */
#include "tools/gameserver/Statistics.h"

#include "tools/gameserver/DailyAllowance.h"
#include "tools/gameserver/Database.h"
#include "tools/gameserver/Limits.h"
#include "tools/gameserver/Store.h"

namespace Tools::GameServer {
namespace {

// Both player statements number their values in this order. Login's SQL uses ?7 twice, so one
// bound time fills both registered and last_login.
Statement& BindPlayer(Statement& statement, const PlayerKey& player, const Device& device, int64_t now) {
    return statement.Bind(1, player.gamename)
        .Bind(2, player.playerId)
        .Bind(3, device.platform)
        .Bind(4, device.packageId)
        .Bind(5, device.deviceModel)
        .Bind(6, device.graphicModel)
        .Bind(7, now);
}

} // namespace

// On a conflict only the counter changes, also when the existing row came from Login.
void Statistics::Register(const PlayerKey& player, const Device& device, int64_t now) {
    WriteTransaction transaction(store_);
    Statement insert = transaction.database().Prepare(
        "INSERT INTO players(gamename, player_id, platform, package_id, device_model, graphic_model, registered, "
        "registrations) VALUES(?, ?, ?, ?, ?, ?, ?, 1) ON CONFLICT(gamename, player_id) DO UPDATE "
        "SET registrations = registrations + 1");
    BindPlayer(insert, player, device, now).Run();
    transaction.Commit();
}

void Statistics::Login(const PlayerKey& player, const Device& device, int64_t now) {
    WriteTransaction transaction(store_);
    // `excluded` is the row the insert would have added, so the device and last_login are replaced
    // while logins counts on from the stored row. registered is not in the list and keeps its
    // first time.
    Statement upsert = transaction.database().Prepare(
        "INSERT INTO players(gamename, player_id, platform, package_id, device_model, graphic_model, registered, "
        "last_login, logins) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?7, 1) ON CONFLICT(gamename, player_id) DO UPDATE "
        "SET platform = excluded.platform, package_id = excluded.package_id, device_model = excluded.device_model, "
        "graphic_model = excluded.graphic_model, last_login = excluded.last_login, logins = logins + 1");
    BindPlayer(upsert, player, device, now).Run();
    transaction.Commit();
}

bool Statistics::Track(const PlayerKey& player, const std::vector<StatRecord>& records, int64_t now) {
    WriteTransaction transaction(store_);
    const DailyAllowance::Owner owner{"stats:" + player.gamename + "/" + player.playerId,
                                      Limits::statRecordsPerPlayerDay};
    // The transaction is already open here, so the writer lock covers both the check and the
    // inserts, and two batches of one player cannot interleave. A batch of 6 records asks for 6.
    // Returning false skips Commit.
    if (!allowance_.Take({owner}, static_cast<int64_t>(records.size()), now)) {
        return false;
    }
    for (const StatRecord& record : records) {
        transaction.database().Prepare("INSERT INTO stats(gamename, player_id, kind, record, received) VALUES(?, ?, ?, ?, ?)")
            .Bind(1, player.gamename)
            .Bind(2, player.playerId)
            .Bind(3, record.kind)
            .Bind(4, record.json)
            .Bind(5, now)
            .Run();
    }
    transaction.Commit();
    return true;
}

} // namespace Tools::GameServer
