/*
 * Writes a double with up to `precision` significant digits, either as a plain decimal or with an
 * exponent. The C library does the rounding; the code then takes the digits and exponent apart and
 * lays them out again without trailing zeros.
 */
#include "utilities/extensions/NumberFormat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Common::Utils {

std::string FormatGeneral(double value, int precision) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    if (value == 0) {
        return "0";
    }
    // d.ddddde±x, rounded to the precision.
    char buffer[64];
    // Rounding first settles the exponent too: 9.99 at precision 2 gives 1.0e+01, which ends as
    // 10.
    std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, std::fabs(value));
    std::string text = buffer;
    size_t e = text.find('e');
    int exponent = std::atoi(text.c_str() + e + 1);
    std::string digits = text.substr(0, 1) + (e > 2 ? text.substr(2, e - 2) : "");
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }

    std::string result = value < 0 ? "-" : "";
    if (exponent > -5 && exponent < precision) {
        if (exponent < 0) {
            // 0.00012 has exponent -4, so three zeros go between the point and 12.
            result += "0." + std::string(-exponent - 1, '0') + digits;
        } else if (static_cast<int>(digits.size()) <= exponent + 1) {
            result += digits + std::string(exponent + 1 - digits.size(), '0');
        } else {
            result += digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
        }
        return result;
    }
    result += digits.substr(0, 1);
    if (digits.size() > 1) {
        result.append(".").append(digits, 1);
    }
    int magnitude = std::abs(exponent);
    result += exponent < 0 ? "E-" : "E+";
    // The exponent gets at least two digits: 1000000 at precision 6 is 1E+06.
    if (magnitude < 10) {
        result += '0';
    }
    result += std::to_string(magnitude);
    return result;
}

} // namespace Common::Utils
