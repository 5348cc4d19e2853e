#pragma once

#include "core/connection/datapile/DatapileIdRef.h"

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Common::Connection {

// One column of a row: a plain value, or a reference to an earlier row of the same transaction.
struct DatapileColumn {
    std::string name;
    std::variant<nlohmann::ordered_json, DatapileIdRef> value;
};
// A row's columns in the order they are written.
using DatapileColumns = std::vector<DatapileColumn>;

// Rows added to a transaction are kept until commit() stores them as one batch of its datapile.
class IDatapileTransaction {
public:
    virtual ~IDatapileTransaction() = default;
    virtual DatapileIdRef lookup(const std::string& schema, const std::string& table,
                                 const DatapileColumns& columns) = 0;
    virtual DatapileIdRef insert(const std::string& schema, const std::string& table,
                                 const DatapileColumns& columns) = 0;
    virtual DatapileIdRef ensure(const std::string& schema, const std::string& table,
                                 const DatapileColumns& columns) = 0;
    virtual void commit() = 0;
};

} // namespace Common::Connection
