#include "core/events/components/Float2TimeString.h"

#include "utilities/extensions/NumberFormat.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr double MillisecondsPerDay = 86400000.0;

// At least two digits, a minus sign before negative numbers.
void AppendTwoDigits(std::string& text, int number) {
    if (number < 0) {
        text += '-';
    }
    int magnitude = std::abs(number);
    if (magnitude < 10) {
        text += '0';
    }
    text += std::to_string(magnitude);
}

} // namespace

std::string Float2TimeString::ToString(const ValuePrimitive<float>& value) {
    double seconds = static_cast<double>(value.Value());
    if (!std::isfinite(seconds)) {
        return Common::Utils::InvariantText(value.Value());
    }
    // Whole milliseconds, halves away from zero; the parts below a day keep the sign.
    double milliseconds = std::fmod(std::round(seconds * 1000.0), MillisecondsPerDay);
    int hours = static_cast<int>(milliseconds / 3600000.0);
    int minutes = static_cast<int>(std::fmod(milliseconds, 3600000.0) / 60000.0);
    int wholeSeconds = static_cast<int>(std::fmod(milliseconds, 60000.0) / 1000.0);

    st.clear();
    if (hours > 0) {
        AppendTwoDigits(st, hours);
        st += ':';
    }
    if (minutes > 0 || hours > 0) {
        AppendTwoDigits(st, minutes);
        st += ':';
    }
    AppendTwoDigits(st, wholeSeconds);
    return st;
}
