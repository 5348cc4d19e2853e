/*
 * Builds the rows of one batch in memory and hands them to the datapile as one JSON text on
 * commit. The three row methods differ only in the operation that Add writes. Add returns the
 * row's index, which a later row can use as a column value to point back to it. The datapile is
 * held by reference and must outlive the transaction.
 */
#include "core/connection/datapile/DatapileTransaction.h"

#include "core/connection/Util.h"
#include "core/connection/datapile/Datapile.h"

namespace Common::Connection {

DatapileIdRef DatapileTransaction::lookup(const std::string& schema, const std::string& table,
                                          const DatapileColumns& columns) {
    return Add(DatapileOperation::LOOKUP, schema, table, columns);
}

DatapileIdRef DatapileTransaction::insert(const std::string& schema, const std::string& table,
                                          const DatapileColumns& columns) {
    return Add(DatapileOperation::INSERT, schema, table, columns);
}

DatapileIdRef DatapileTransaction::ensure(const std::string& schema, const std::string& table,
                                          const DatapileColumns& columns) {
    return Add(DatapileOperation::ENSURE, schema, table, columns);
}

void DatapileTransaction::commit() {
    // With no rows added this stores the batch "[]".
    datapile_.add(rows_.dump());
}

DatapileIdRef DatapileTransaction::Add(DatapileOperation operation, const std::string& schema,
                                       const std::string& table, const DatapileColumns& columns) {
    nlohmann::ordered_json written = nlohmann::ordered_json::array();
    for (const DatapileColumn& column : columns) {
        nlohmann::ordered_json entry = {{"n", column.name}};
        // A reference is written as a bare row index under "ref", so it has meaning only within
        // this batch.
        if (const auto* ref = std::get_if<DatapileIdRef>(&column.value)) {
            entry["ref"] = ref->getIdRef();
        } else {
            entry["v"] = std::get<nlohmann::ordered_json>(column.value);
        }
        written.push_back(std::move(entry));
    }
    nlohmann::ordered_json row;
    row["ts"] = Util::now();
    row["sch"] = schema;
    row["tbl"] = table;
    row["op"] = DatapileOperationName(operation);
    row["col"] = std::move(written);
    // Taken before the push, so that the size is the new row's own index: 0 for the first row.
    const DatapileIdRef result{static_cast<int>(rows_.size()), &datapile_};
    rows_.push_back(std::move(row));
    return result;
}

} // namespace Common::Connection
