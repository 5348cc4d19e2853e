#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Common::Utils {

// Logs, as a warning, the real time and the change of the heap in use between two marks, in
// matching pairs that nest as a stack; a span under a millisecond logs nothing.
class GCChangesLogger {
public:
    static void Begin();
    static void End(const std::string& what);

    struct Mark {
        double realTime;
        int64_t heapBytes;
    };

private:
    static std::vector<Mark>& Marks();
};

} // namespace Common::Utils
