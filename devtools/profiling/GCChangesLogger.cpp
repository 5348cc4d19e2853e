/*
 * Begin pushes a reading of the clock and of the heap in use onto a stack kept in the current
 * runtime's local storage, and End pops the latest reading and logs the differences. Calls may
 * nest, and the label is given to End only, so each End closes the innermost open Begin.
 */
#include "devtools/profiling/GCChangesLogger.h"

#include "devtools/profiling/SpanText.h"
#include "engine/log/Log.h"
#include "engine/profiling/HeapUsage.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"

namespace Common::Utils {

namespace {
struct GCChangesMarks {
    std::vector<GCChangesLogger::Mark> marks;
};
} // namespace

std::vector<GCChangesLogger::Mark>& GCChangesLogger::Marks() {
    return Engine::Runtime::Current().Local<GCChangesMarks>().marks;
}

void GCChangesLogger::Begin() {
    Marks().push_back({Engine::Time::realtimeSinceStartupAsDouble(), Engine::HeapBytesInUse()});
}

void GCChangesLogger::End(const std::string& what) {
    std::vector<Mark>& marks = Marks();
    if (marks.empty()) {
        Engine::Log::Error("GCLogger: " + what + " ended without a beginning");
        return;
    }
    // Copied rather than referenced, since pop_back destroys the element.
    const Mark start = marks.back();
    marks.pop_back();
    const double span = Engine::Time::realtimeSinceStartupAsDouble() - start.realTime;
    if (UnderAMillisecond(span)) {
        return;
    }
    // Signed: a heap that shrank gives a negative figure. The division below cuts toward zero, so
    // -1536 bytes read as -1 KB.
    const int64_t difference = Engine::HeapBytesInUse() - start.heapBytes;
    Engine::Log::Warning("GCLogger: " + what + " took " + SpanText(span));
    Engine::Log::Warning("GCLogger: " + what + " memory diff: " + std::to_string(difference / 1024) + " KB");
}

} // namespace Common::Utils
