#include "utilities/extensions/Decimal.h"

#include <cstdlib>
#include <stdexcept>

namespace {

// Tens[n] is 10^n for n from 0 to 18, the full range of scales.
constexpr int64_t Tens[] = {1,
                            10,
                            100,
                            1000,
                            10000,
                            100000,
                            1000000,
                            10000000,
                            100000000,
                            1000000000,
                            10000000000,
                            100000000000,
                            1000000000000,
                            10000000000000,
                            100000000000000,
                            1000000000000000,
                            10000000000000000,
                            100000000000000000,
                            1000000000000000000};

// The same value with its trailing zero places dropped.
Decimal Trimmed(const Decimal& value) {
    int64_t units = value.units();
    int scale = value.scale();
    // 1500 with 3 places becomes 15 with 1; zero ends at 0 places, since it divides evenly each
    // time.
    while (scale > 0 && units % 10 == 0) {
        units /= 10;
        --scale;
    }
    return Decimal(units, scale);
}

} // namespace

Decimal::Decimal(int64_t units, int scale) : units_(units), scale_(scale) {
    if (scale < 0 || scale > MaxScale) {
        throw std::out_of_range("a decimal has 0 to 18 places, not " + std::to_string(scale));
    }
}

Decimal Decimal::Parse(std::string_view text) {
    const std::string shown(text);
    size_t at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
        negative = text[at] == '-';
        ++at;
    }
    int64_t units = 0;
    int digits = 0;
    int scale = 0;
    bool point = false;
    for (; at < text.size(); ++at) {
        char c = text[at];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9') {
            throw std::invalid_argument("not a decimal number: \"" + shown + "\"");
        }
        // Leading zeros count too, so "0.5" has two digits. Eighteen digits stay below 10^18, so
        // units cannot overflow and scale cannot pass MaxScale.
        if (++digits > MaxScale) {
            throw std::invalid_argument("a decimal number of more than 18 digits: \"" + shown + "\"");
        }
        units = units * 10 + (c - '0');
        scale += point ? 1 : 0;
    }
    if (digits == 0) {
        throw std::invalid_argument("not a decimal number: \"" + shown + "\"");
    }
    return Decimal(negative ? -units : units, scale);
}

Decimal Decimal::Rounded(int decimals) const {
    if (decimals < 0 || decimals > MaxScale) {
        throw std::out_of_range("a decimal rounds to 0 to 18 places, not " + std::to_string(decimals));
    }
    // Missing places are not padded: 1.5 rounded to 2 places keeps its single place.
    if (scale_ <= decimals) {
        return *this;
    }
    int64_t divisor = Tens[scale_ - decimals];
    int64_t whole = units_ / divisor;
    int64_t rest = units_ % divisor;
    // For 2.345 to 2 places, divisor is 10, whole 234 and rest 5, so whole becomes 235. The sign
    // comes from units_ because whole can be 0, as when -0.5 rounds to -1.
    if (std::llabs(rest) * 2 >= divisor) {
        whole += units_ < 0 ? -1 : 1;
    }
    return Decimal(whole, decimals);
}

double Decimal::ToDouble() const {
    return static_cast<double>(units_) / static_cast<double>(Tens[scale_]);
}

std::string Decimal::ToString() const {
    // Negating as unsigned also handles the lowest int64_t, whose magnitude int64_t cannot hold.
    uint64_t magnitude = units_ < 0 ? 0 - static_cast<uint64_t>(units_) : static_cast<uint64_t>(units_);
    std::string digits = std::to_string(magnitude);
    if (scale_ > 0) {
        if (digits.size() <= static_cast<size_t>(scale_)) {
            // Pads so that a digit stands before the point: 5 with 3 places becomes 0005, then
            // 0.005.
            digits.insert(0, static_cast<size_t>(scale_) + 1 - digits.size(), '0');
        }
        digits.insert(digits.size() - static_cast<size_t>(scale_), ".");
    }
    return (units_ < 0 ? "-" : "") + digits;
}

bool operator==(const Decimal& a, const Decimal& b) {
    Decimal left = Trimmed(a);
    Decimal right = Trimmed(b);
    return left.units_ == right.units_ && left.scale_ == right.scale_;
}
