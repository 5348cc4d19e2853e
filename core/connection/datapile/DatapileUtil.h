#pragma once

#include <string>

namespace Common::Connection {

class DatapileUtil {
public:
    // The preference key of one committed batch: "stats.datapile." followed by the decimal id.
    static std::string key(int id) { return "stats.datapile." + std::to_string(id); }
};

} // namespace Common::Connection
