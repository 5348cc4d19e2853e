/*
 * Writes an upload's rows and charges their size to the owners' daily allowances in one
 * transaction. The total is summed first, then charged, and the rows are inserted only if the
 * charge was accepted.
 */
#include "tools/gameserver/EventTracking.h"

#include "tools/gameserver/Database.h"
#include "tools/gameserver/Store.h"

namespace Tools::GameServer {
namespace {

// Counts the text fields only, not the three numbers: schema "app", table "log", operation
// "insert" and columns "[]" make 3 + 3 + 6 + 2 = 14 bytes.
int64_t BytesOf(const TrackedRow& row) {
    return static_cast<int64_t>(row.schema.size() + row.table.size() + row.operation.size() + row.columns.size());
}

} // namespace

bool EventTracking::Record(const std::vector<TrackedRow>& rows, const std::vector<DailyAllowance::Owner>& owners,
                          int64_t now) {
    int64_t bytes = 0;
    for (const TrackedRow& row : rows) {
        bytes += BytesOf(row);
    }
    // Opened before the allowance is taken, so that the charge and the rows are committed together
    // and a failed insert does not leave the owners charged.
    WriteTransaction transaction(store_);
    if (!allowance_.Take(owners, bytes, now)) {
        return false;
    }
    for (const TrackedRow& row : rows) {
        transaction.database()
            .Prepare("INSERT INTO tracked_events(received, batch, row_index, ts, schema_name, table_name, operation, "
                     "columns) VALUES(?, ?, ?, ?, ?, ?, ?, ?)")
            .Bind(1, now)
            .Bind(2, row.batch)
            .Bind(3, row.rowIndex)
            .Bind(4, row.ts)
            .Bind(5, row.schema)
            .Bind(6, row.table)
            .Bind(7, row.operation)
            .Bind(8, row.columns)
            .Run();
    }
    transaction.Commit();
    return true;
}

} // namespace Tools::GameServer
