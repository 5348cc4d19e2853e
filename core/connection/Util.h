#pragma once

#include <cstdint>

namespace Common::Connection {

// The clock that the statistics requests and the datapile queues stamp with.
class Util {
public:
    // Whole seconds since 1970-01-01 00:00:00 UTC by the runtime's clock, the fraction dropped
    // (towards zero: a moment before 1970 gives a negative number).
    static int32_t now();
};

} // namespace Common::Connection

namespace OrvCommon {
// The same clock under the older transports' namespace.
using Util = Common::Connection::Util;
} // namespace OrvCommon
