#pragma once

#include "tools/gameserver/DailyAllowance.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tools::GameServer {

class Store;

// One row of an event-tracking upload: an insert, lookup or ensure meant for a named schema and
// table. The rows are kept as data in one table of the server's own; their schema and table names
// never reach the SQL text.
struct TrackedRow {
    int64_t batch = 0;    // index of the batch within the upload
    int64_t rowIndex = 0; // index of the row within its batch (what "ref" columns point at)
    int64_t ts = 0;
    std::string schema;
    std::string table;
    std::string operation; // "insert", "lookup" or "ensure"
    std::string columns;   // the row's column list as JSON
};

class EventTracking {
public:
    EventTracking(Store& store, DailyAllowance& allowance) : store_(store), allowance_(allowance) {}

    // Stores the rows of one upload, all or none: none, answering false, when they would take one
    // of the owners past its daily allowance.
    bool Record(const std::vector<TrackedRow>& rows, const std::vector<DailyAllowance::Owner>& owners, int64_t now);

private:
    Store& store_;
    DailyAllowance& allowance_;
};

} // namespace Tools::GameServer
