#pragma once

#include "ads/waterfall/AdWaterfallStepList.h"

#include <set>
#include <string>
#include <vector>

namespace Common::Waterfall {

// The step lists registered for one kind of request, and every distinct step among them.
class AdWaterfallStepsListForType {
public:
    // Appends the list and, to allSteps, each of its steps whose id is not known yet.
    void Register(AdWaterfallStepList list);
    void Clear();

    // A list drawn at random by weight; nullptr when none is registered.
    const AdWaterfallStepList* GetRandomStepList();
    // The list at which the running sum of weights reaches draw x total weight (`draw` in
    // [0, 1]), walking in registration order; the first list when the walk ends without one.
    const AdWaterfallStepList* PickStepList(float draw);

    const std::vector<AdWaterfallStepList>& lists() const { return lists_; }
    // Distinct by step id, in order of first registration.
    const std::vector<AdWaterfallStepInfo>& allSteps() const { return allSteps_; }

private:
    std::vector<AdWaterfallStepList> lists_;
    std::set<std::string> stepsIDsAlreadyAddedToAllSteps;
    std::vector<AdWaterfallStepInfo> allSteps_;
    float sumOfWeights = 0;
    bool sumOfWeightsDirty = true;
};

} // namespace Common::Waterfall
