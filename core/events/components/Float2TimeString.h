#pragma once

#include "core/events/components/Float2StringConverter.h"

#include <string>

// Writes a float value asset of seconds as a clock text: "ss", "mm:ss" once there are minutes,
// "hh:mm:ss" once there are hours (whole days are dropped), each part with at least two digits.
// Negative values show only their seconds, with a minus sign ("-05"). Not-a-number and the
// infinities show as "NaN", "Infinity" and "-Infinity".
class Float2TimeString : public Float2StringConverter {
public:
    // Reused for every text.
    std::string st;

    std::string ToString(const ValuePrimitive<float>& value) override;
};
