#pragma once

#include "utilities/extensions/NumberStyles.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Common::Utils {

// Parses numbers the way the invariant culture writes them: "." is the decimal point, "," the
// group separator, "+" and "-" the signs, "¤" the currency symbol, and only the styles asked for
// are accepted around the digits ("(42)" is -42 with AllowParentheses, " 1,000 " is 1000 with
// white space and AllowThousands, "1e3" is 1000 with AllowExponent).
class InvariantNumberParser {
public:
    enum class Status { Ok, BadFormat, Overflow };
    struct DoubleResult {
        Status status = Status::BadFormat;
        double value = 0;
    };

    // A 32-bit integer, or nothing when the text does not parse, has a fraction that is not zero,
    // or lies outside the 32-bit range.
    static std::optional<int32_t> ParseInt32(std::string_view text, NumberStyles styles);
    // A 64-bit float; Overflow when the magnitude is beyond the 64-bit range (tiny values become 0).
    static DoubleResult ParseDouble(std::string_view text, NumberStyles styles);
};

} // namespace Common::Utils
