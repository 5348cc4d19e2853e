#pragma once

#include <string>

namespace Common::Connection {

// What a datapile row does with its record on the server.
enum class DatapileOperation { INSERT = 0, LOOKUP = 1, ENSURE = 2 };

// The name written into a row: "insert", "lookup" or "ensure".
std::string DatapileOperationName(DatapileOperation operation);

} // namespace Common::Connection
