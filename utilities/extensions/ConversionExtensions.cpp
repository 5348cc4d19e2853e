/*
 * Turns text into an int, a double or a bool, falling back to the caller's default. The numbers go
 * through InvariantNumberParser, while ToBool trims and compares the text itself.
 */
#include "utilities/extensions/ConversionExtensions.h"

#include "utilities/extensions/InvariantNumberParser.h"

#include <algorithm>
#include <cctype>

namespace ConversionExtensions {

using Common::Utils::InvariantNumberParser;
using Common::Utils::NumberStyles;

int ToInt(std::string_view value, int defaultValue) {
    return InvariantNumberParser::ParseInt32(value, NumberStyles::Any).value_or(defaultValue);
}

double ToDouble(std::string_view value, double defaultValue) {
    InvariantNumberParser::DoubleResult result = InvariantNumberParser::ParseDouble(value, NumberStyles::Any);
    // Overflow gives the default just like a bad format.
    return result.status == InvariantNumberParser::Status::Ok ? result.value : defaultValue;
}

bool ToBool(std::string_view value, bool defaultValue) {
    // NUL characters are trimmed along with white space; the cast matters because std::isspace is
    // undefined for most negative values.
    auto isTrimmed = [](char c) { return std::isspace(static_cast<unsigned char>(c)) || c == '\0'; };
    while (!value.empty() && isTrimmed(value.front())) {
        value.remove_prefix(1);
    }
    while (!value.empty() && isTrimmed(value.back())) {
        value.remove_suffix(1);
    }
    auto equalsIgnoringCase = [&](std::string_view word) {
        // Only the text is lowered, so word must be lower case; differing lengths compare unequal.
        return std::equal(value.begin(), value.end(), word.begin(), word.end(),
                          [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    };
    if (equalsIgnoringCase("true")) {
        return true;
    }
    if (equalsIgnoringCase("false")) {
        return false;
    }
    return defaultValue;
}

} // namespace ConversionExtensions
