#pragma once

#include <string>

namespace Common::Utils {

// The minutes, seconds and milliseconds parts of a span of seconds: "0m 2s 5ms".
std::string SpanText(double seconds);
// The span is shorter than a millisecond.
bool UnderAMillisecond(double seconds);

} // namespace Common::Utils
