#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// An exact decimal number: a whole number of units and a count of decimal places (the value is
// units / 10^scale), so 0.1 + 0.2 is 0.3 and amounts of money round as written. It holds up to 18
// significant digits and 18 decimal places; 1.5 and 1.50 are equal.
class Decimal {
public:
    static constexpr int MaxScale = 18;

    constexpr Decimal() = default;
    // units / 10^scale; std::out_of_range for a scale outside 0 to 18.
    Decimal(int64_t units, int scale);
    // A whole number.
    static Decimal FromInteger(int64_t value) { return Decimal(value, 0); }
    // "-12.345", "7", "+0.50" (invariant culture: a point, no group separators or exponent);
    // std::invalid_argument for any other text or more than 18 digits.
    static Decimal Parse(std::string_view text);

    int64_t units() const { return units_; }
    int scale() const { return scale_; }
    // Rounded to `decimals` places, a midpoint away from zero (2.345 to 2.35, -2.345 to -2.35);
    // std::out_of_range for places outside 0 to 18.
    Decimal Rounded(int decimals) const;
    double ToDouble() const;
    // The digits with a point before the last `scale` of them: "-12.340" keeps its places.
    std::string ToString() const;

    friend bool operator==(const Decimal& a, const Decimal& b);

private:
    int64_t units_ = 0;
    int scale_ = 0;
};
