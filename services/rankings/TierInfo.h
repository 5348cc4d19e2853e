#pragma once

#include "utilities/json/FieldDescription.h"

#include <cstdint>
#include <tuple>

namespace Rankings {

// One tier of a ranking description. With usePercentage 1 it is a league tier, shown by the
// league picture of tierNumber; otherwise from and to are the 0-based ranks that bound it.
struct TierInfo {
    int32_t tierNumber = 0;
    // Index into the rankings service's reward bundles.
    int32_t tierReward = 0;
    float from = 0;
    float to = 0;
    int32_t usePercentage = 0;

    static auto FieldDescription() {
        using Common::Utils::Field;
        return std::tuple{Field("tierNumber", &TierInfo::tierNumber), Field("tierReward", &TierInfo::tierReward),
                          Field("from", &TierInfo::from), Field("to", &TierInfo::to),
                          Field("usePercentage", &TierInfo::usePercentage)};
    }
};

} // namespace Rankings
