/*
 * Begin pushes the current real time onto a stack in the current runtime's local storage, and End
 * pops the latest start and logs the time since. The innermost open span is thus the one that
 * ends, and End alone names it.
 */
#include "devtools/profiling/TimeSpanLogger.h"

#include "devtools/profiling/SpanText.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"

namespace Common::Utils {

namespace {
struct TimeSpanStarts {
    std::vector<double> starts;
};
} // namespace

std::vector<double>& TimeSpanLogger::Starts() {
    return Engine::Runtime::Current().Local<TimeSpanStarts>().starts;
}

void TimeSpanLogger::Begin() {
    Starts().push_back(Engine::Time::realtimeSinceStartupAsDouble());
}

void TimeSpanLogger::End(const std::string& what) {
    std::vector<double>& starts = Starts();
    if (starts.empty()) {
        Engine::Log::Error("TimeSpanLogger: " + what + " ended without a beginning");
        return;
    }
    // The start is read before it is popped, and popped before the branch, so a short span also
    // leaves the stack.
    const double span = Engine::Time::realtimeSinceStartupAsDouble() - starts.back();
    starts.pop_back();
    if (UnderAMillisecond(span)) {
        Engine::Log::Info("TimeSpanLogger: 0ms");
    } else {
        Engine::Log::Info("TimeSpanLogger: " + what + " took " + SpanText(span));
    }
}

} // namespace Common::Utils
