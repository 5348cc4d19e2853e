#include "tools/gameserver/EventTracking.h"

#include "tools/gameserver/Database.h"

namespace Tools::GameServer {

void EventTracking::Store(const std::vector<TrackedRow>& rows, int64_t now) {
    Transaction transaction(database_);
    for (const TrackedRow& row : rows) {
        database_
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
}

} // namespace Tools::GameServer
