#pragma once

#include "ads/waterfall/AdWaterfallType.h"
#include "ads/waterfall/IAdWaterfallStep.h"

#include <memory>
#include <string>

namespace Common::Waterfall {

// One step of a step list.
struct AdWaterfallStepInfo {
    // The step's server-side identifier, used in statistics and logs.
    std::string stepId;
    // The kind of the list the step was built for.
    AdWaterfallType type = AdWaterfallType::INTERSTITIAL;
    // Its position in a list built from an order text, or its priority; shown in logs only.
    int order = 0;
    std::shared_ptr<IAdWaterfallStep> instance;
};

} // namespace Common::Waterfall
