/*
 * Holds two integer bounds and lists them by name for the JSON utilities; nothing here puts them
 * in order.
 */
#pragma once

#include "utilities/json/FieldDescription.h"

#include <cstdint>

namespace Common::Utils {

// An integer range record.
struct IMinMax {
    int32_t min = 0;
    int32_t max = 1;

    static auto FieldDescription() {
        return std::tuple{Field("min", &IMinMax::min), Field("max", &IMinMax::max)};
    }
};

} // namespace Common::Utils
