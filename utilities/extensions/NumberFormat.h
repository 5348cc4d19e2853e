#pragma once

#include <string>

namespace Common::Utils {

// The general numeric text form of the invariant culture: at most `precision` significant
// digits, no trailing zeros, and the exponent form ("1E-05", "1.5E+20") when the decimal
// exponent is below -4 or at least the precision. 32-bit floats use 7 digits, 64-bit floats 15.
// Not-a-number and the infinities are "NaN", "Infinity" and "-Infinity".
std::string FormatGeneral(double value, int precision);
inline std::string InvariantText(float value) {
    return FormatGeneral(value, 7);
}
inline std::string InvariantText(double value) {
    return FormatGeneral(value, 15);
}

} // namespace Common::Utils
