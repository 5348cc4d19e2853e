#pragma once

#include <string>
#include <vector>

namespace Common::Utils {

// Logs the real time between two marks, in matching pairs that nest as a stack:
// "TimeSpanLogger: load took 0m 2s 5ms", or "TimeSpanLogger: 0ms" for a span under a millisecond.
class TimeSpanLogger {
public:
    static void Begin();
    static void End(const std::string& what);

private:
    static std::vector<double>& Starts();
};

} // namespace Common::Utils
