/*
 * Checks every owner's count for the day before raising any of them, within one write transaction,
 * so a refusal at the last owner leaves the earlier ones uncharged.
 */
#include "tools/gameserver/DailyAllowance.h"

#include "tools/gameserver/Database.h"
#include "tools/gameserver/Store.h"

namespace Tools::GameServer {

bool DailyAllowance::Take(const std::vector<Owner>& owners, int64_t amount, int64_t now) {
    const int64_t day = now / 86400;
    WriteTransaction transaction(store_);
    Database& database = transaction.database();
    database.Prepare("DELETE FROM daily_storage WHERE day < ?").Bind(1, day).Run();
    for (const Owner& owner : owners) {
        Statement used = database.Prepare("SELECT bytes FROM daily_storage WHERE day = ? AND owner = ?");
        used.Bind(1, day).Bind(2, owner.name);
        const int64_t before = used.Step() ? used.Int(0) : 0;
        // Reaching the allowance exactly is still accepted: with perDay 100 and 60 already used,
        // an amount of 40 passes and 41 is refused.
        if (before + amount > owner.perDay) {
            return false;
        }
    }
    for (const Owner& owner : owners) {
        // The first amount of a day inserts the owner's row; later ones that day add to it.
        database
            .Prepare("INSERT INTO daily_storage(day, owner, bytes) VALUES(?, ?, ?) ON CONFLICT(day, owner) DO UPDATE "
                     "SET bytes = bytes + excluded.bytes")
            .Bind(1, day)
            .Bind(2, owner.name)
            .Bind(3, amount)
            .Run();
    }
    transaction.Commit();
    return true;
}

} // namespace Tools::GameServer
