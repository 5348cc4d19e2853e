#pragma once

#include <limits>

namespace NumberExtensions {

// The absolute value; the most negative 32-bit value is returned unchanged.
constexpr int AbsoluteValue(int number) {
    return number == std::numeric_limits<int>::min() ? number : (number < 0 ? -number : number);
}

} // namespace NumberExtensions
