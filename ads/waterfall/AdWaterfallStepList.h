#pragma once

#include "ads/waterfall/AdWaterfallStepInfo.h"

#include <vector>

namespace Common::Waterfall {

// Steps in the order they are tried, and the list's share in the random draw of its kind.
struct AdWaterfallStepList {
    std::vector<AdWaterfallStepInfo> steps;
    float weight = 1.0f;
};

} // namespace Common::Waterfall
