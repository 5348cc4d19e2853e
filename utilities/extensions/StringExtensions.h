#pragma once

#include "utilities/extensions/TextForm.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Text helpers. Texts are UTF-8; counts and indices are in characters (code points).
namespace StringExtensions {

// C++ texts are never null; the pointer form treats a null pointer as empty.
inline bool IsNullOrEmpty(std::string_view value) {
    return value.empty();
}
inline bool IsNullOrEmpty(const char* value) {
    return value == nullptr || *value == '\0';
}
inline bool IsNOTNullOrEmpty(std::string_view value) {
    return !IsNullOrEmpty(value);
}
inline bool IsNOTNullOrEmpty(const char* value) {
    return !IsNullOrEmpty(value);
}

// One argument of Formatted: a number keeps its kind so that a format such as "F2" or "0.0" can
// apply to it; everything else is its text form.
struct FormatArgument {
    struct Floating {
        double value;
        int precision; // significant digits of its general form: 7 for 32-bit floats, 15 for 64-bit
    };
    std::variant<int64_t, uint64_t, Floating, std::string> value;
};
std::string FormatWith(std::string_view format, const std::vector<FormatArgument>& arguments);

template <class T> FormatArgument ToFormatArgument(const T& value) {
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>) {
        if constexpr (std::is_signed_v<T>) {
            return {static_cast<int64_t>(value)};
        } else {
            return {static_cast<uint64_t>(value)};
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        return {FormatArgument::Floating{static_cast<double>(value), std::is_same_v<T, float> ? 7 : 15}};
    } else {
        return {Common::Utils::TextForm(value)};
    }
}

// Composite formatting: "{0}", "{1}" and so on are replaced by the arguments' texts; "{{" and "}}"
// are literal braces. An item may give an alignment ("{0,5}" pads on the left, "{0,-5}" on the
// right) and, for numbers, a format: "F2", "N2", "D3", or a pattern of '0', '#', '.' and ','
// such as "0.0". A malformed item, a missing argument or another format is std::invalid_argument.
template <class... Args> std::string Formatted(std::string_view format, const Args&... args) {
    return FormatWith(format, {ToFormatArgument(args)...});
}

// The first min(count, length) characters; with ellipsis, "..." follows when the text was cut.
// A negative count is std::out_of_range.
std::string Take(std::string_view value, int count, bool ellipsis);

// Characters from start up to, not including, end (clamped to the length). An empty text or a
// start at or past the end gives the empty text; a negative index or a start past the clamped end
// is std::out_of_range.
std::string SubstringFromXToY(std::string_view s, int start, int end);

// Title case: each word (from a letter over letters, digits, marks and apostrophes) gets an upper
// case first letter; the rest of a word holding a lower-case letter becomes lower case, a word in
// capitals only is left as it is ("eNGLISH" -> "English", "USA" stays "USA").
std::string ToTitleCase(std::string_view mText);

template <class Range>
std::string ToStringPretty(const Range& source, std::string_view before, std::string_view delimiter,
                           std::string_view after) {
    std::string result(before);
    bool first = true;
    for (const auto& item : source) {
        if (!first) {
            result += delimiter;
        }
        first = false;
        result += Common::Utils::TextForm(item);
    }
    result += after;
    return result;
}
template <class Range> std::string ToStringPretty(const Range& source, std::string_view delimiter) {
    return ToStringPretty(source, "", delimiter, "");
}
template <class Range> std::string ToStringPretty(const Range& source) {
    return ToStringPretty(source, ",");
}

} // namespace StringExtensions
