#include "utilities/extensions/InvariantNumberParser.h"

#include <charconv>
#include <limits>
#include <string>

namespace Common::Utils {
namespace {

constexpr std::string_view CurrencySymbol = "\xC2\xA4";
constexpr int MaxExponent = 1000;

// The digits of a parsed number: value = 0.digits x 10^scale, with leading and trailing zeros
// dropped from digits (so zero has no digits at all).
struct ParsedNumber {
    bool negative = false;
    std::string digits;
    int scale = 0;
};

bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}
    char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
    bool AtEnd() const { return pos_ >= text_.size(); }
    void Skip(size_t count = 1) { pos_ += count; }
    bool Match(std::string_view token) {
        if (text_.substr(pos_, token.size()) == token) {
            pos_ += token.size();
            return true;
        }
        return false;
    }
    // Only NUL characters are left.
    bool OnlyNulsLeft() const {
        for (size_t i = pos_; i < text_.size(); ++i) {
            if (text_[i] != '\0') {
                return false;
            }
        }
        return true;
    }

private:
    std::string_view text_;
    size_t pos_ = 0;
};

std::optional<ParsedNumber> ParseNumber(std::string_view text, NumberStyles styles) {
    ParsedNumber number;
    Scanner in(text);
    bool hasSign = false, hasParens = false, hasCurrency = false;
    bool currencyAllowed = HasStyle(styles, NumberStyles::AllowCurrencySymbol);

    // Leading part: white space, one sign or an opening parenthesis, one currency symbol. White
    // space may not follow a sign unless a currency symbol came too ("- 5" is refused).
    for (;;) {
        char c = in.Peek();
        bool whiteHere = IsWhite(c) && HasStyle(styles, NumberStyles::AllowLeadingWhite) &&
                         !(hasSign && !hasCurrency) && !in.AtEnd();
        if (!whiteHere) {
            if (HasStyle(styles, NumberStyles::AllowLeadingSign) && !hasSign && (c == '+' || c == '-')) {
                hasSign = true;
                number.negative = c == '-';
            } else if (c == '(' && HasStyle(styles, NumberStyles::AllowParentheses) && !hasSign) {
                hasSign = hasParens = true;
                number.negative = true;
            } else if (currencyAllowed && !hasCurrency && in.Match(CurrencySymbol)) {
                hasCurrency = true;
                continue;
            } else {
                break;
            }
        }
        in.Skip();
    }

    // Digits with at most one decimal point and group separators after the first digit.
    bool hasDigits = false, hasDecimal = false, nonZero = false;
    size_t significantEnd = 0;
    for (;;) {
        char c = in.Peek();
        if (IsDigit(c) && !in.AtEnd()) {
            hasDigits = true;
            if (c != '0' || nonZero) {
                number.digits += c;
                if (c != '0') {
                    significantEnd = number.digits.size();
                }
                if (!hasDecimal) {
                    ++number.scale;
                }
                nonZero = true;
            } else if (hasDecimal) {
                --number.scale;
            }
        } else if (c == '.' && HasStyle(styles, NumberStyles::AllowDecimalPoint) && !hasDecimal) {
            hasDecimal = true;
        } else if (c != ',' || !HasStyle(styles, NumberStyles::AllowThousands) || !hasDigits || hasDecimal) {
            break; // a group separator is skipped; anything else ends the digits
        }
        in.Skip();
    }
    number.digits.resize(significantEnd);
    if (!hasDigits) {
        return std::nullopt;
    }

    if ((in.Peek() == 'e' || in.Peek() == 'E') && HasStyle(styles, NumberStyles::AllowExponent)) {
        Scanner beforeExponent = in;
        in.Skip();
        bool negativeExponent = !in.Match("+") && in.Match("-");
        if (IsDigit(in.Peek()) && !in.AtEnd()) {
            int exponent = 0;
            while (IsDigit(in.Peek()) && !in.AtEnd()) {
                if (exponent <= MaxExponent) {
                    exponent = exponent * 10 + (in.Peek() - '0');
                }
                in.Skip();
            }
            number.scale += negativeExponent ? -exponent : exponent;
        } else {
            in = beforeExponent;
        }
    }

    // Trailing part: white space, one sign when none led, the closing parenthesis, the currency
    // symbol when it did not lead.
    for (;;) {
        char c = in.Peek();
        bool whiteHere = IsWhite(c) && HasStyle(styles, NumberStyles::AllowTrailingWhite) && !in.AtEnd();
        if (!whiteHere) {
            if (HasStyle(styles, NumberStyles::AllowTrailingSign) && !hasSign && (c == '+' || c == '-') &&
                !in.AtEnd()) {
                hasSign = true;
                number.negative = c == '-';
            } else if (c == ')' && hasParens) {
                hasParens = false;
            } else if (currencyAllowed && !hasCurrency && in.Match(CurrencySymbol)) {
                hasCurrency = true;
                continue;
            } else {
                break;
            }
        }
        in.Skip();
    }
    if (hasParens || !in.OnlyNulsLeft()) {
        return std::nullopt;
    }
    if (!nonZero) {
        number.scale = 0;
        if (!hasDecimal) {
            number.negative = false;
        }
    }
    return number;
}

} // namespace

std::optional<int32_t> InvariantNumberParser::ParseInt32(std::string_view text, NumberStyles styles) {
    std::optional<ParsedNumber> number = ParseNumber(text, styles);
    if (!number) {
        return std::nullopt;
    }
    // Digits after the decimal point that are not zero, or more than ten digits before it.
    if (number->scale > 10 || static_cast<int>(number->digits.size()) > number->scale) {
        return std::nullopt;
    }
    int64_t value = 0;
    for (int i = 0; i < number->scale; ++i) {
        value = value * 10 + (i < static_cast<int>(number->digits.size()) ? number->digits[i] - '0' : 0);
    }
    if (number->negative) {
        value = -value;
    }
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<int32_t>(value);
}

InvariantNumberParser::DoubleResult InvariantNumberParser::ParseDouble(std::string_view text,
                                                                       NumberStyles styles) {
    std::optional<ParsedNumber> number = ParseNumber(text, styles);
    if (!number) {
        return {Status::BadFormat, 0};
    }
    double sign = number->negative ? -1.0 : 1.0;
    if (number->digits.empty()) {
        return {Status::Ok, sign * 0.0};
    }
    std::string scientific = "0." + number->digits + "e" + std::to_string(number->scale);
    double value = 0;
    auto [end, error] = std::from_chars(scientific.data(), scientific.data() + scientific.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Out of range one way or the other: beyond the largest magnitude, or below the smallest.
        return number->scale > 0 ? DoubleResult{Status::Overflow, 0} : DoubleResult{Status::Ok, sign * 0.0};
    }
    if (error != std::errc() || end != scientific.data() + scientific.size()) {
        return {Status::BadFormat, 0};
    }
    return {Status::Ok, sign * value};
}

} // namespace Common::Utils
