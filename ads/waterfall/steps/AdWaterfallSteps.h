#pragma once

#include "ads/waterfall/AdWaterfallStepInfo.h"
#include "ads/waterfall/AdWaterfallType.h"

#include <map>
#include <vector>

namespace Common::Waterfall {

// A registry of steps per kind, each kind's list kept sorted by `order`.
class AdWaterfallSteps {
public:
    AdWaterfallSteps();

    // Inserted after the entries of lower or equal order.
    void Register(const AdWaterfallStepInfo& info);
    // Removes the entries that are this very record (same id, kind, order and step object).
    void UnRegister(const AdWaterfallStepInfo& info);
    // Removes every entry whose step object is this one.
    void UnRegister(const IAdWaterfallStep* stepInstance);
    void Clear();
    // The entry, or nullptr when the index is out of range.
    const AdWaterfallStepInfo* GetStep(AdWaterfallType type, int index) const;
    const std::vector<AdWaterfallStepInfo>& GetAllSteps(AdWaterfallType type) const;

private:
    std::map<AdWaterfallType, std::vector<AdWaterfallStepInfo>> typeToSteps;
};

} // namespace Common::Waterfall
