/*
 * Writes feedback and policy acceptances to the database, each call in a write transaction of its
 * own that ends with Commit. The times are handed in by the caller; no clock is read here.
 */
#include "tools/gameserver/PlayerMessages.h"

#include "tools/gameserver/Database.h"
#include "tools/gameserver/Statistics.h"
#include "tools/gameserver/Store.h"

namespace Tools::GameServer {

void PlayerMessages::Feedback(const PlayerKey& player, const Device& device, const std::optional<std::string>& mail,
                              const std::string& content, int64_t now) {
    WriteTransaction transaction(store_);
    Statement insert = transaction.database().Prepare(
        "INSERT INTO feedback(gamename, player_id, platform, package_id, mail, content, received) "
        "VALUES(?, ?, ?, ?, ?, ?, ?)");
    insert.Bind(1, player.gamename).Bind(2, player.playerId).Bind(3, device.platform).Bind(4, device.packageId);
    // Without a mail address parameter 5 stays unbound. The parameters are numbered, so content
    // and time keep places 6 and 7 either way.
    if (mail) {
        insert.Bind(5, *mail);
    }
    insert.Bind(6, content).Bind(7, now).Run();
    transaction.Commit();
}

void PlayerMessages::PolicyAccepted(const PlayerKey& player, int64_t popupId, int64_t now) {
    WriteTransaction transaction(store_);
    // A repeated acceptance is no error and leaves the row alone: accepted at 1000 and again at
    // 2000, the popup keeps 1000.
    transaction.database()
        .Prepare("INSERT INTO policy_accepts(gamename, player_id, popup_id, accepted) VALUES(?, ?, ?, ?) "
                 "ON CONFLICT(gamename, player_id, popup_id) DO NOTHING")
        .Bind(1, player.gamename)
        .Bind(2, player.playerId)
        .Bind(3, popupId)
        .Bind(4, now)
        .Run();
    transaction.Commit();
}

} // namespace Tools::GameServer
