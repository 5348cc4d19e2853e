#pragma once

namespace Common::Connection {

class Datapile;

// A row of a datapile transaction, named by its index within the transaction (from 0), for a later
// row of the same transaction to refer to.
struct DatapileIdRef {
    int idx = 0;
    const Datapile* datapile = nullptr;

    int getIdRef() const { return idx; }
};

} // namespace Common::Connection
