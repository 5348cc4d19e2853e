#include "devtools/profiling/SpanText.h"

#include <cmath>
#include <cstdint>

namespace Common::Utils {

std::string SpanText(double seconds) {
    // In whole milliseconds, as a span of ticks cut to its parts.
    const int64_t milliseconds = static_cast<int64_t>(std::floor(seconds * 1000.0));
    return std::to_string(milliseconds / 60000 % 60) + "m " + std::to_string(milliseconds / 1000 % 60) + "s " +
           std::to_string(milliseconds % 1000) + "ms";
}

bool UnderAMillisecond(double seconds) {
    return seconds * 1000.0 < 1.0;
}

} // namespace Common::Utils
