#pragma once

#include "utilities/extensions/Decimal.h"

#include <limits>

namespace NumberExtensions {

// The absolute value; the most negative 32-bit value is returned unchanged.
constexpr int AbsoluteValue(int number) {
    return number == std::numeric_limits<int>::min() ? number : (number < 0 ? -number : number);
}

// The value rounded to `decimals` places, a midpoint away from zero.
inline Decimal Rounded(const Decimal& value, int decimals) {
    return value.Rounded(decimals);
}

} // namespace NumberExtensions
