/*
 * Maps each row operation to the text written for it.
 */
#include "core/connection/datapile/DatapileOperation.h"

namespace Common::Connection {

std::string DatapileOperationName(DatapileOperation operation) {
    switch (operation) {
    case DatapileOperation::INSERT:
        return "insert";
    case DatapileOperation::LOOKUP:
        return "lookup";
    case DatapileOperation::ENSURE:
        return "ensure";
    }
    // Reached only by a value outside the enumerators, which is written as an insert.
    return "insert";
}

} // namespace Common::Connection
