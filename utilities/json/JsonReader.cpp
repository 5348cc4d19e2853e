/*
 * Parses text in two passes: a bracket scan measures the nesting, then the library parser builds
 * the value. The scan needs no valid JSON, so text that is both malformed and too deep throws
 * instead of giving null.
 */
#include "utilities/json/JsonReader.h"

#include "utilities/json/DeserializationException.h"

#include <string>

namespace Common::Utils {
namespace {

// The deepest nesting of lists and maps in the text, brackets inside strings excluded. Stops
// counting once the limit is passed.
int NestingDepth(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            // The character after a backslash is skipped, so the escaped quote in "a\"[" does not
            // end the string and the bracket stays uncounted.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            if (deepest > MaxJsonDepth) {
                break;
            }
        } else if (c == ']' || c == '}') {
            // Stray closers can take depth below zero; the parser rejects such text afterwards.
            --depth;
        }
    }
    return deepest;
}

} // namespace

Json ParseJson(std::string_view text) {
    if (NestingDepth(text) > MaxJsonDepth) {
        throw DeserializationException("JSON nested deeper than " + std::to_string(MaxJsonDepth) +
                                       " levels is refused");
    }
    // With exceptions off, a syntax error yields a discarded value, which becomes null below.
    Json value = Json::parse(text.begin(), text.end(), nullptr, false);
    return value.is_discarded() ? Json() : value;
}

} // namespace Common::Utils
