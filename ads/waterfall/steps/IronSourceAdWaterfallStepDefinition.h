#pragma once

#include "ads/waterfall/steps/AdWaterfallStepDefinition.h"
#include "ads/waterfall/steps/IronSourceAdWaterfallStep.h"

namespace Common::Waterfall {

// The ad mediation network's step: "ironsource" in settings and statistics.
class IronSourceAdWaterfallStepDefinition : public AdWaterfallStepDefinition {
public:
    std::string GetStepSettingsIdentifier() const override { return "ironsource"; }
    std::string GetServerSideID() const override { return "ironsource"; }
    std::shared_ptr<IAdWaterfallStep> GetAdWaterfallStep() const override {
        return std::make_shared<IronSourceAdWaterfallStep>();
    }
};

} // namespace Common::Waterfall
