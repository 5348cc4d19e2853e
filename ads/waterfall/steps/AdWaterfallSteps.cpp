/*
 * Stores step records per kind and keeps each kind's vector sorted at insertion, so reading by
 * index needs no sorting. The constructor creates an entry for every kind and no method removes
 * one, which the lookups rely on. Pointers and references handed out point into these vectors, so
 * a later change to the same kind can invalidate them.
 */
#include "ads/waterfall/steps/AdWaterfallSteps.h"

#include <algorithm>

namespace Common::Waterfall {

namespace {
bool SameRecord(const AdWaterfallStepInfo& a, const AdWaterfallStepInfo& b) {
    return a.stepId == b.stepId && a.type == b.type && a.order == b.order && a.instance == b.instance;
}
} // namespace

AdWaterfallSteps::AdWaterfallSteps() {
    for (AdWaterfallType type : allAdWaterfallTypes) {
        // Indexing the map creates the empty list. Without it, at() in the lookups would throw for
        // a kind that has no steps yet.
        typeToSteps[type];
    }
}

void AdWaterfallSteps::Register(const AdWaterfallStepInfo& info) {
    std::vector<AdWaterfallStepInfo>& steps = typeToSteps[info.type];
    // Stopping at the first greater order keeps equal ones in registration order: adding 1 to 0,
    // 1, 2 puts it just before the 2.
    auto firstGreater = std::find_if(
        steps.begin(), steps.end(), [&](const AdWaterfallStepInfo& step) { return step.order > info.order; });
    steps.insert(firstGreater, info);
}

void AdWaterfallSteps::UnRegister(const AdWaterfallStepInfo& info) {
    for (auto& [type, steps] : typeToSteps) {
        std::erase_if(steps, [&](const AdWaterfallStepInfo& step) { return SameRecord(step, info); });
    }
}

void AdWaterfallSteps::UnRegister(const IAdWaterfallStep* stepInstance) {
    for (auto& [type, steps] : typeToSteps) {
        std::erase_if(steps,
                      [&](const AdWaterfallStepInfo& step) { return step.instance.get() == stepInstance; });
    }
}

void AdWaterfallSteps::Clear() {
    for (auto& [type, steps] : typeToSteps) {
        // Empties the vectors but keeps the map's keys, so lookups still work afterwards.
        steps.clear();
    }
}

const AdWaterfallStepInfo* AdWaterfallSteps::GetStep(AdWaterfallType type, int index) const {
    const std::vector<AdWaterfallStepInfo>& steps = typeToSteps.at(type);
    return index >= 0 && index < static_cast<int>(steps.size()) ? &steps[static_cast<size_t>(index)]
                                                                : nullptr;
}

const std::vector<AdWaterfallStepInfo>& AdWaterfallSteps::GetAllSteps(AdWaterfallType type) const {
    return typeToSteps.at(type);
}

} // namespace Common::Waterfall
