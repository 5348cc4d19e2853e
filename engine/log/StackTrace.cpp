/*
 * Captures the call stack with backtrace and makes each symbol line readable by demangling its
 * function name, falling back to the raw line.
 */
#include "engine/log/StackTrace.h"

#include <cstdlib>
#include <cxxabi.h>
#include <execinfo.h>
#include <memory>
#include <vector>

namespace Engine {
namespace {

// "file(mangled+0x1f) [0x...]": the demangled name and its offset, else the line as it is.
std::string Readable(const char* line) {
    const std::string text = line;
    const size_t open = text.find('(');
    const size_t plus = text.find('+', open == std::string::npos ? 0 : open);
    // Without parentheses, an offset or a name before the offset, as in "app(+0x1f)", there is
    // nothing to demangle.
    if (open == std::string::npos || plus == std::string::npos || plus == open + 1) {
        return text;
    }
    const std::string mangled = text.substr(open + 1, plus - open - 1);
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status),
                                                     &std::free);
    if (status != 0 || !name) {
        return text;
    }
    // "app(_Z3foov+0x1f)" becomes "foo() (app)".
    return std::string(name.get()) + " (" + text.substr(0, open) + ")";
}

} // namespace

std::string CurrentStackTrace(int skip, int depth) {
    // Frame 0 is this function itself. With skip 2 and depth 32, first is 3 and at most 35 frames
    // are captured.
    const int first = 1 + (skip > 0 ? skip : 0);
    std::vector<void*> frames(static_cast<size_t>(first + (depth > 0 ? depth : 1)));
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    // One allocated block holds the array and its strings, so a single free releases both. It is
    // null when allocation fails, which gives an empty trace.
    std::unique_ptr<char*, decltype(&std::free)> lines(backtrace_symbols(frames.data(), count), &std::free);
    std::string trace;
    for (int i = first; i < count && lines; ++i) {
        trace += Readable(lines.get()[i]);
        trace += '\n';
    }
    return trace;
}

} // namespace Engine
