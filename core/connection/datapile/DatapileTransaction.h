#pragma once

#include "core/connection/datapile/DatapileOperation.h"
#include "core/connection/datapile/IDatapileTransaction.h"

#include <nlohmann/json.hpp>

namespace Common::Connection {

class Datapile;

// The rows of one batch: each row {"ts", "sch", "tbl", "op", "col"}, its columns {"n", "v"} or
// {"n", "ref"}; committed as the compact JSON array of the rows.
class DatapileTransaction : public IDatapileTransaction {
public:
    explicit DatapileTransaction(Datapile& datapile) : datapile_(datapile) {}

    DatapileIdRef lookup(const std::string& schema, const std::string& table,
                         const DatapileColumns& columns) override;
    DatapileIdRef insert(const std::string& schema, const std::string& table,
                         const DatapileColumns& columns) override;
    DatapileIdRef ensure(const std::string& schema, const std::string& table,
                         const DatapileColumns& columns) override;
    void commit() override;

private:
    DatapileIdRef Add(DatapileOperation operation, const std::string& schema, const std::string& table,
                      const DatapileColumns& columns);

    Datapile& datapile_;
    nlohmann::ordered_json rows_ = nlohmann::ordered_json::array();
};

} // namespace Common::Connection
