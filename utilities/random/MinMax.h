#pragma once

#include "utilities/json/FieldDescription.h"

namespace Common::Utils {

// A float range for random variation.
struct MinMax {
    float min = 0;
    float max = 1;

    // Puts the smaller bound into min and the larger into max.
    void Init();
    // Init, then a uniform draw in [min, max].
    float GetRandom();

    static auto FieldDescription() {
        return std::tuple{Field("min", &MinMax::min), Field("max", &MinMax::max)};
    }
};

} // namespace Common::Utils
