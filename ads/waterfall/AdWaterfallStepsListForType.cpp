/*
 * Keeps weighted step lists and draws one by its share of the total weight. Register and Clear
 * only mark the total as outdated, and the next draw recomputes it. A returned pointer refers into
 * the stored lists, so it holds only until the next Register or Clear.
 */
#include "ads/waterfall/AdWaterfallStepsListForType.h"

#include "engine/random/Random.h"

#include <utility>

namespace Common::Waterfall {

void AdWaterfallStepsListForType::Register(AdWaterfallStepList list) {
    for (const AdWaterfallStepInfo& step : list.steps) {
        if (stepsIDsAlreadyAddedToAllSteps.insert(step.stepId).second) {
            allSteps_.push_back(step);
        }
    }
    lists_.push_back(std::move(list));
    sumOfWeightsDirty = true;
}

void AdWaterfallStepsListForType::Clear() {
    lists_.clear();
    allSteps_.clear();
    stepsIDsAlreadyAddedToAllSteps.clear();
    sumOfWeightsDirty = true;
}

const AdWaterfallStepList* AdWaterfallStepsListForType::GetRandomStepList() {
    return PickStepList(Engine::Random::value());
}

const AdWaterfallStepList* AdWaterfallStepsListForType::PickStepList(float draw) {
    if (lists_.empty()) {
        return nullptr;
    }
    if (sumOfWeightsDirty) {
        sumOfWeights = 0;
        for (const AdWaterfallStepList& list : lists_) {
            sumOfWeights += list.weight;
        }
        sumOfWeightsDirty = false;
    }
    const float target = draw * sumOfWeights;
    float runningSum = 0;
    // With weights 1 and 3, a draw of 0.5 gives target 2: the sum goes 1, then 4, so the second
    // list is chosen.
    for (const AdWaterfallStepList& list : lists_) {
        runningSum += list.weight;
        if (runningSum >= target) {
            return &list;
        }
    }
    return &lists_.front();
}

} // namespace Common::Waterfall
